#include "app/Options.h"

#include <cstdlib>

const char* const kUsage =
    "usage: zintra [options]\n"
    "  (no options)              play in a window; without a display, run the demo\n"
    "  --demo                    the autopilot plays headless games back to back\n"
    "  --seconds S               how long the demo plays, in game seconds (default 30)\n"
    "  --balls N                 the demo doubles its balls until it has N\n"
    "  --headless                run without a window (with --input to replay a script)\n"
    "  --input FILE              play this input script (see README)\n"
    "  --frames N                stop after N frames\n"
    "  --seed S                  the random seed of the game\n"
    "  --record FILE             write the input of a window game as a script\n"
    "  --dump FILE               write the state after the last frame as JSON\n"
    "  --screenshot-every K DIR  save a PNG into DIR every K seconds of game time\n";

namespace {

bool ToNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && end != text && *end == '\0' && out >= 0;
}

bool ToCount(const char* text, uint64_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && end != text && *end == '\0' && text[0] != '-';
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    auto setMode = [&](Options::Mode mode) {
        o.mode = mode;
        o.modeGiven = true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](int ahead = 1) -> const char* {
            if (i + ahead >= argc) return nullptr;
            return argv[i + ahead];
        };
        double number = 0;
        uint64_t count = 0;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--demo") {
            setMode(Options::Mode::Demo);
        } else if (arg == "--headless") {
            setMode(Options::Mode::Headless);
        } else if (arg == "--seconds" && value() && ToNumber(value(), number)) {
            o.seconds = number;
            ++i;
        } else if (arg == "--balls" && value() && ToCount(value(), count)) {
            o.doubleBallsUpTo = static_cast<int>(count);
            ++i;
        } else if (arg == "--frames" && value() && ToCount(value(), count)) {
            o.frames = count;
            ++i;
        } else if (arg == "--seed" && value() && ToCount(value(), count)) {
            o.seed = count;
            ++i;
        } else if (arg == "--input" && value()) {
            o.inputFile = argv[++i];
        } else if (arg == "--record" && value()) {
            o.recordFile = argv[++i];
        } else if (arg == "--dump" && value()) {
            o.dumpFile = argv[++i];
        } else if (arg == "--screenshot-every" && value(2) && ToNumber(value(), number) &&
                   number > 0) {
            o.screenshotEvery = number;
            o.screenshotDir = argv[i + 2];
            i += 2;
        } else {
            error = "cannot understand '" + arg + "'";
            return std::nullopt;
        }
    }
    return o;
}
