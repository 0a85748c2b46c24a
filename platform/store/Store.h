// Opens a store page by its address. The game reaches the one in use through Store::Get();
// the desktop build opens the page in the browser, tests put a recording fake in its place.
#pragma once

#include <string>

namespace platform {

class Store {
public:
    virtual ~Store() = default;
    // Returns false when the page could not be asked for (a refused address, no launcher).
    virtual bool OpenUrl(const std::string& url) = 0;

    static Store& Get();
    // Puts `store` in use; nullptr goes back to the desktop store. The caller keeps ownership.
    static void Use(Store* store);
};

}  // namespace platform
