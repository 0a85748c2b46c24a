// The desktop store opener: only web addresses go out, and each goes to the opener as one
// argument of its own, never through a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/store/DesktopStore.h"
#include "platform/store/FakeStore.h"

namespace {

using platform::DesktopStore;

// Checks the address filter on its own, then real launches, then the switch to a fake store. For
// the launches the fixture writes a small script into a fresh temporary folder and hands its path
// to DesktopStore as the opener. The script leaves its arguments in a file, and the tests read
// that file, or find it absent, to learn what was started.
TEST(DesktopStoreTest, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme may be in capitals, something must follow "://", and a space or newline refuses
    // the address, even at the very start.
    const Case cases[] = {
        {"https://play.example/store/apps?id=com.zintra.bricks", true},
        {"HTTP://example.org/", true},
        {"https://example.org/$(id);`id`|&", true},  // odd but harmless: never a shell
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nsecond", false},
        {" https://example.org/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopStore::IsWebAddress(c.url), c.opened) << c.url;
}

class DesktopStoreLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the real name in place of the X's.
        char pattern[] = "/tmp/zintra-store-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        folder = pattern;
        out = folder + "/args";
        opener = folder + "/opener";
        // A stand-in opener that writes down how many arguments it got, then each one.
        std::ofstream script(opener);
        // Writes to a .tmp file and renames it when done, so WaitForArgs can't read a half-written
        // list.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out << ".tmp'\nmv '" << out
               << ".tmp' '" << out << "'\n";
        script.close();
        chmod(opener.c_str(), 0700);
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    // The opener runs detached: wait a little for what it wrote.
    std::string WaitForArgs() {
        // Waits at most about 200 x 10 ms = 2 s; after that the empty result fails the caller's
        // comparison.
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(out);
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

    std::string folder, out, opener;
};

TEST_F(DesktopStoreLaunchTest, TheAddressIsTheOpenersOnlyArgument) {
    DesktopStore store(opener);
    // A shell would end the command at the ";" and run touch, creating the file pwned. Passed as
    // one argument, the text arrives unchanged after a count of 1.
    const std::string url = "https://example.org/p?a=1;touch${IFS}" + folder + "/pwned&b=$(id)";
    EXPECT_TRUE(store.OpenUrl(url));
    EXPECT_EQ(WaitForArgs(), "1\n" + url + "\n");
    EXPECT_NE(access((folder + "/pwned").c_str(), F_OK), 0);
}

TEST_F(DesktopStoreLaunchTest, ARefusedAddressStartsNothing) {
    DesktopStore store(opener);
    EXPECT_FALSE(store.OpenUrl("file://" + folder));
    // Nothing signals that no process was started, so this gives a wrongly started opener time to
    // leave its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(access(out.c_str(), F_OK), 0);
}

TEST_F(DesktopStoreLaunchTest, AnOpenerThatCannotStartIsAFailure) {
    for (std::string missing : {folder + "/no-such-opener", std::string("zintra-no-such-opener")}) {
        DesktopStore store(missing);
        EXPECT_FALSE(store.OpenUrl("https://example.org/")) << missing;
    }
    // The file still exists but has lost its execute permission, so this fails differently from
    // the two missing names above.
    chmod(opener.c_str(), 0600);  // there, but not a program
    EXPECT_FALSE(DesktopStore(opener).OpenUrl("https://example.org/"));
}

TEST(StoreTest, TheFakeStandsInWhileItLives) {
    {
        platform::ScopedFakeStore scoped;
        EXPECT_EQ(&platform::Store::Get(), &scoped.fake);
        platform::Store::Get().OpenUrl("https://example.org/");
        EXPECT_EQ(scoped.fake.opened, std::vector<std::string>{"https://example.org/"});
    }
    // Once the scope ends, Get() gives a DesktopStore again; the cast would be null for the fake.
    EXPECT_NE(dynamic_cast<DesktopStore*>(&platform::Store::Get()), nullptr);
}

}  // namespace
