// The implementation a platform package hands out: the one the app or a test put in use, or else
// the package's own default, made on first use. The slot is atomic because a package's thread may
// look it up too.
#pragma once

#include <atomic>

namespace platform {

template <class Interface, class Default>
class InUse {
public:
    static Interface& Get() {
        static Default fallback;
        Interface* chosen = slot_.load();
        return chosen ? *chosen : fallback;
    }
    static void Use(Interface* chosen) { slot_.store(chosen); }

private:
    static inline std::atomic<Interface*> slot_{nullptr};
};

}  // namespace platform
