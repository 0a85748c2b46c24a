// A share package for tests: records what it was asked to share, in order, and opens nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/share/Share.h"

namespace platform::share {

class FakeShare : public Share {
public:
    void Open(const std::string& message, const std::string& link) override {
        if (onOpen) onOpen();
        opened.push_back(message + " | " + link);
    }
    std::vector<std::string> opened;
    std::function<void()> onOpen;
};

class ScopedFakeShare {
public:
    ScopedFakeShare() { Share::Use(&fake); }
    ~ScopedFakeShare() { Share::Use(nullptr); }
    ScopedFakeShare(const ScopedFakeShare&) = delete;
    ScopedFakeShare& operator=(const ScopedFakeShare&) = delete;

    FakeShare fake;
};

}  // namespace platform::share
