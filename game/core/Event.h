// A small multicast event: listeners attached in the scene, raised by the game.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
public:
    void AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool hasListeners() const { return !listeners_.empty(); }
    void Invoke(Args... args) const {
        for (const auto& l : listeners_) l(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};
