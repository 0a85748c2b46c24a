// Generational handles: a slot index plus a generation. A handle reads as empty once its slot
// has moved on, so nothing can reach an object that is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never handed out: a default handle is empty

    explicit operator bool() const { return generation != 0; }
    bool operator==(const Handle&) const = default;
};

struct HandleHash {
    size_t operator()(Handle h) const {
        return std::hash<uint64_t>()((uint64_t{h.generation} << 32) | h.index);
    }
};

template <class T>
class HandleTable {
public:
    Handle Add(T* item) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({nullptr, 0});
        }
        Slot& slot = slots_[index];
        slot.item = item;
        if (++slot.generation == 0) slot.generation = 1;
        return {index, slot.generation};
    }

    void Remove(Handle h) {
        if (!Get(h)) return;
        slots_[h.index].item = nullptr;
        ++slots_[h.index].generation;
        if (slots_[h.index].generation == 0) slots_[h.index].generation = 1;
        free_.push_back(h.index);
    }

    T* Get(Handle h) const {
        if (h.generation == 0 || h.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[h.index];
        return slot.generation == h.generation ? slot.item : nullptr;
    }

private:
    struct Slot {
        T* item;
        uint32_t generation;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

class SceneObject;
class Component;

// The process-wide tables behind every Ref.
struct Registry {
    static HandleTable<SceneObject>& objects();
    static HandleTable<Component>& components();
};

}  // namespace engine
