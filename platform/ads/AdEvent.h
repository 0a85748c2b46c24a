// An event of the advertising package: handlers subscribe on the frame thread and are called
// on the package's own thread. Raising holds the event's lock, so a handler that unsubscribes
// returns only once no call of it is running; it must not unsubscribe from inside a handler.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::ads {

template <class Args>
class AdEvent {
public:
    using Handler = std::function<void(const void* sender, const Args& args)>;
    using Token = int;

    Token Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    void Unsubscribe(Token token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void Raise(const void* sender, const Args& args) const {
        std::lock_guard lock(mutex_);
        for (const Entry& e : handlers_) e.handler(sender, args);
    }
    int subscriberCount() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(handlers_.size());
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace platform::ads
