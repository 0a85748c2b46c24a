// The desktop stand-in for the phone's store: hands the page address to the desktop's own
// opener (xdg-open), which shows it in the browser.
#pragma once

#include <string>

#include "platform/store/Store.h"

namespace platform {

class DesktopStore : public Store {
public:
    // `opener` is the program started with the address as its only argument.
    explicit DesktopStore(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    // Only plain web addresses go out: an address is designer data, but it still never gets
    // the chance to become a file path, an option or another scheme's handler.
    static bool IsWebAddress(const std::string& url);

    bool OpenUrl(const std::string& url) override;

private:
    std::string opener_;
};

}  // namespace platform
