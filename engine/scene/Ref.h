// Ref<T>: a weak reference to a scene object or component. It reads as empty once its target
// is destroyed, which is how every manager's static `instance` says "not here".
#pragma once

#include <cassert>
#include <type_traits>

#include "engine/scene/Handle.h"

namespace engine {

namespace detail {
// Debug builds count the Refs copied while a template's component is copied, so the copy can
// check that the component's VisitRefs re-points every one of them.
inline thread_local int* refCopies = nullptr;
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
#ifdef NDEBUG
    Ref(const Ref&) = default;
#else
    Ref(const Ref& other) : handle_(other.handle_) {
        if (detail::refCopies) ++*detail::refCopies;
    }
#endif
    Ref& operator=(const Ref&) = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? HandleOf(target) : Handle{}) {}
    Ref(T& target) : handle_(HandleOf(&target)) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    // Refs to a derived type are made with the target's handle; Cast checks the type.
    static Ref FromHandle(Handle h) {
        Ref r;
        r.handle_ = h;
        return r;
    }

    T* get() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Registry::objects().Get(handle_);
        } else {
            return static_cast<T*>(Registry::components().Get(handle_));
        }
    }
    // Reaching through an empty Ref is a programming error: callers test it first (or use
    // get()). Release builds hand back the null pointer rather than stop.
    T* operator->() const {
        T* target = get();
        assert(target && "dereferencing an empty Ref");
        return target;
    }
    T& operator*() const {
        T* target = get();
        assert(target && "dereferencing an empty Ref");
        return *target;
    }
    explicit operator bool() const {
        return get() != nullptr;
    }
    bool operator==(const Ref& o) const {
        return handle_ == o.handle_;
    }
    bool operator==(const T* p) const {
        return get() == p;
    }

    Handle handle() const {
        return handle_;
    }
    void Reset() {
        handle_ = {};
    }

private:
    static Handle HandleOf(T* target) {
        return target->handle();
    }
    Handle handle_;
};

}  // namespace engine
