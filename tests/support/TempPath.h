// A path in the temp folder that no other test process on the machine uses at the same time:
// several checkouts may run the suite at once, all in the same /tmp.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace testing_support {

inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "zintra-" + std::to_string(getpid()) + "-" + name;
}

}  // namespace testing_support
