// Where the store lives when the game does not say: environment variables decide.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

// Sets or unsets a variable for one scope, then puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvOverride() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* own;  // $ZINTRA_DATA_DIR; nullptr leaves it unset
    const char* xdg;  // $XDG_DATA_HOME
    const char* home;
    const char* expected;
};

TEST(PrefsDataFolder, FollowsTheEnvironment) {
    const FolderCase cases[] = {
        {"/data/z", "/xdg", "/home/p", "/data/z/"},
        {"/data/z/", nullptr, nullptr, "/data/z/"},
        {"", "/xdg", "/home/p", "/xdg/Zintra/ZintraBricks/"},
        {nullptr, "/xdg/", "/home/p", "/xdg/Zintra/ZintraBricks/"},
        {nullptr, "", "/home/p", "/home/p/.local/share/Zintra/ZintraBricks/"},
        {nullptr, "relative/xdg", "/home/p/", "/home/p/.local/share/Zintra/ZintraBricks/"},
    };
    for (const FolderCase& c : cases) {
        EnvOverride own("ZINTRA_DATA_DIR", c.own);
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultDataFolder(), c.expected)
            << "own=" << (c.own ? c.own : "unset") << " xdg=" << (c.xdg ? c.xdg : "unset");
    }
}

}  // namespace
}  // namespace engine
