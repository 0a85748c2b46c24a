// Runtime state a component keeps for itself: a copy of the component (a template copy, say)
// starts with a fresh, default value instead, while the designer-set fields around it copy as
// usual. Copying over an existing value leaves it alone.
#pragma once

namespace engine {

template <class T>
struct NotCopied {
    T value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
};

}  // namespace engine
