// The command line of the game. Every number is read strictly within its range, and an option
// that means nothing in the chosen mode is refused rather than ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    enum class Mode { Window, Demo, Headless };
    // The ranges the command line accepts (the README's command-line section lists them).
    static constexpr uint64_t kMaxFrames = 1'000'000'000;  // about 190 days at 60 frames a second
    static constexpr double kMaxSeconds = 1'000'000;       // --seconds and --screenshot-every
    static constexpr double kMinSeconds = 0.01;
    // The demo's doubling stops once it has this many; a last doubling can reach twice it.
    static constexpr int kMaxBalls = 2000;

    Mode mode = Mode::Window;
    bool modeGiven = false;
    std::optional<uint64_t> seed;
    std::string inputFile;       // --input: script to play back (headless)
    std::string recordFile;      // --record: script to write (window)
    std::string dumpFile;        // --dump: state after the last frame, as JSON
    uint64_t frames = 0;         // --frames: 0 means until the script or the demo ends
    double seconds = 0;          // --seconds: simulated time of a demo (0: default)
    double screenshotEvery = 0;  // --screenshot-every K DIR: seconds of game time
    std::string screenshotDir;
    int doubleBallsUpTo = 0;  // --balls N: the demo's autopilot doubles balls up to N
    bool noAds = false;       // --no-ads: switch adverts off for good (rewarded videos stay)
    bool adsFail = false;     // --ads-fail: every advert load fails, to try the game without fill
    bool help = false;
};

// Null with `error` set for a command line that cannot be understood.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
extern const char* const kUsage;
