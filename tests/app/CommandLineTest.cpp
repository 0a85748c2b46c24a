// The command line as a player meets it: the built game is run as a process, and every bad
// value or misplaced option must end it at once with a message that names what was wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunZintra.h"
#include "support/TempPath.h"

namespace {

using testing_support::RunResult;
using testing_support::RunZintra;

struct BadLine {
    std::vector<std::string> args;
    const char* says;
};

TEST(CommandLineTest, BadValuesAndMisplacedOptionsAreRefusedByName) {
    const std::string folder = ::testing::TempDir();
    const std::vector<BadLine> cases = {
        // Numbers that used to wrap, clamp or turn negative in silence.
        {{"--headless", "--frames", " -1"}, "--frames: ' -1' is not a whole number from 1 to"},
        {{"--headless", "--frames", "18446744073709551616"}, "'18446744073709551616' is not a"},
        {{"--headless", "--frames", "1000000001"}, "from 1 to 1000000000"},
        {{"--headless", "--frames", "0"}, "--frames: '0' is not"},
        {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not a whole"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--demo", "--balls", "4294967296"}, "--balls: '4294967296' is not a whole number"},
        {{"--demo", "--balls", "3000000000"}, "from 1 to 2000"},
        {{"--demo", "--balls", "2001"}, "--balls: '2001'"},
        {{"--demo", "--balls", "0"}, "--balls: '0'"},
        {{"--seed", "0x10"}, "--seed: '0x10'"},
        {{"--seed", "+5"}, "--seed: '+5'"},
        {{"--seed", "5 "}, "--seed: '5 '"},
        {{"--seed", "1.5"}, "--seed: '1.5'"},
        {{"--demo", "--seconds", "nan"}, "--seconds: 'nan' is not a number from 0.01 to 1000000"},
        {{"--demo", "--seconds", "inf"}, "--seconds: 'inf'"},
        {{"--demo", "--seconds", "1e400"}, "--seconds: '1e400'"},
        {{"--demo", "--seconds", "0"}, "--seconds: '0'"},
        {{"--demo", "--seconds", "-3"}, "--seconds: '-3'"},
        {{"--demo", "--seconds", "3s"}, "--seconds: '3s'"},
        {{"--screenshot-every", "0", "shots"}, "--screenshot-every: '0'"},
        // Missing, empty and repeated values.
        {{"--seed"}, "--seed needs a value"},
        {{"--screenshot-every", "1"}, "--screenshot-every needs a value"},
        {{"--dump", ""}, "--dump needs a non-empty value"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--demo", "--headless"}, "cannot be given together"},
        {{"--bogus"}, "cannot understand '--bogus'"},
        // Options that mean nothing in their mode.
        {{"--demo", "--record", "game.txt"}, "--record is for a game in the window"},
        {{"--headless", "--record", "game.txt"}, "--record is for a game in the window"},
        {{"--frames", "10"}, "--frames needs --demo or --headless"},
        {{"--input", "game.txt"}, "--input needs --headless"},
        {{"--demo", "--input", "game.txt"}, "--input needs --headless"},
        {{"--headless", "--balls", "5"}, "--balls needs --demo"},
        {{"--headless", "--seconds", "5"}, "--seconds needs --demo"},
        {{"--seconds", "5"}, "--seconds needs --demo"},
        {{"--headless", "--no-ads"}, "--no-ads means nothing in a replay"},
        {{"--headless", "--ads-fail"}, "--ads-fail means nothing in a replay"},
        {{"--record", "game.txt", "--no-ads"}, "--no-ads means nothing with --record"},
        // A folder is not a script.
        {{"--headless", "--input", folder}, "is a folder, not an input script"},
    };
    for (const BadLine& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        RunResult run = RunZintra(c.args);
        EXPECT_EQ(run.exitCode, 2) << shown << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << shown << run.output;
    }
}

TEST(CommandLineTest, NumbersAtTheEndsOfTheirRangesAreTaken) {
    RunResult run = RunZintra({"--headless", "--frames", "1", "--seed", "18446744073709551615"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("seed 18446744073709551615, 1 frames"), std::string::npos)
        << run.output;
    run = RunZintra({"--demo", "--seconds", "0.01", "--balls", "2000", "--seed", "0"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A screenshot folder that cannot be made, or that takes no file, turns screenshots off with
// one line; the game plays on.
TEST(CommandLineTest, AScreenshotFolderThatCannotBeUsedDoesNotStopTheGame) {
    struct Case {
        const char* folder;
        const char* says;
    };
    for (Case c : {Case{"/proc/nope", "screenshots are off: cannot make the folder /proc/nope"},
                   Case{"/proc/self", "screenshots are off: cannot write /proc/self/shot-001"}}) {
        RunResult run =
            RunZintra({"--demo", "--seconds", "2", "--screenshot-every", "1", c.folder});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("screenshots are off"), run.output.rfind("screenshots are off"))
            << "one line only\n"
            << run.output;
        EXPECT_NE(run.output.find("demo: 0 games finished in 2.0 s"), std::string::npos)
            << run.output;
    }
}

// Plain `zintra` with no display, started in a folder it cannot write: its default demo
// folder cannot be made. The "no display" line must come out before the screenshot line.
TEST(CommandLineTest, NoDisplayInAnUnwritableFolderStillPlaysTheDemo) {
    testing_support::RunSetup setup;
    setup.cwd = "/proc";
    setup.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    setup.env = {{"ZINTRA_DATA_DIR", testing_support::TempPath("no-display-data/")}};
    RunResult run = RunZintra({}, setup);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    size_t noDisplay = run.output.find("no display");
    size_t shotsOff = run.output.find("screenshots are off: cannot make the folder zintra-demo");
    ASSERT_NE(noDisplay, std::string::npos) << run.output;
    ASSERT_NE(shotsOff, std::string::npos) << run.output;
    EXPECT_LT(noDisplay, shotsOff) << run.output;
    EXPECT_NE(run.output.find("demo: "), std::string::npos) << run.output;
}

}  // namespace
