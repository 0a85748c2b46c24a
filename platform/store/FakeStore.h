// A store for tests: records every address it is asked to open and opens nothing; it reports
// success unless told to fail.
#pragma once

#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace platform {

class FakeStore : public Store {
public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return succeed;
    }

    std::vector<std::string> opened;
    bool succeed = true;
};

// Puts a fake in use for as long as it lives.
class ScopedFakeStore {
public:
    ScopedFakeStore() { Store::Use(&fake); }
    ~ScopedFakeStore() { Store::Use(nullptr); }
    ScopedFakeStore(const ScopedFakeStore&) = delete;
    ScopedFakeStore& operator=(const ScopedFakeStore&) = delete;

    FakeStore fake;
};

}  // namespace platform
