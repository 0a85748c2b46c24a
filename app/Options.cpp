/*
 * Turns the words of the command line into one Options value, or into one line of error text.
 * Parser walks the words once from left to right: One recognises an option and hands its value to
 * a helper that checks and stores it. Only after the last word are the options held against the
 * mode, so their order does not matter. The first failure sets the error and travels up as false
 * until Parse returns null.
 */
#include "app/Options.h"

#include <set>
#include <vector>

#include "engine/base/StrictNumber.h"

const char* const kUsage =
    "usage: zintra [options]\n"
    "  (no options)              play in a window; without a display, run the demo\n"
    "  --record FILE             write the input of a window game as a script\n"
    "  --demo                    the autopilot plays headless games back to back\n"
    "  --seconds S               how long the demo plays, in game seconds (default 30)\n"
    "  --balls N                 the demo doubles its balls until it has N (at most 2000)\n"
    "  --headless                run without a window (with --input to replay a script)\n"
    "  --input FILE              play this input script (see README)\n"
    "  --frames N                stop after N frames (demo and headless)\n"
    "  --seed S                  the random seed of the game\n"
    "  --dump FILE               write the state after the last frame as JSON\n"
    "  --screenshot-every K DIR  save a PNG into DIR every K seconds of game time\n"
    "  --no-ads                  switch banners and interstitials off for good\n"
    "  --ads-fail                every advert fails to load (to try the game without any)\n";

namespace {

using Mode = Options::Mode;

// Which modes an option means something in.
struct Fit {
    const char* option;
    std::vector<Mode> modes;
    // Printed right after the option's name and a space, so it has to read on from there.
    const char* needs;  // how the refusal says where it belongs
};

// An option that has no row here, such as --seed or --dump, is accepted in every mode.
const std::vector<Fit>& Fits() {
    static const std::vector<Fit> fits = {
        {"--record", {Mode::Window}, "is for a game in the window (not with --demo or --headless)"},
        {"--input", {Mode::Headless}, "needs --headless"},
        {"--frames", {Mode::Demo, Mode::Headless}, "needs --demo or --headless"},
        {"--seconds", {Mode::Demo}, "needs --demo"},
        {"--balls", {Mode::Demo}, "needs --demo"},
        {"--no-ads", {Mode::Window, Mode::Demo}, "means nothing in a replay, which has no adverts"},
        {"--ads-fail",
         {Mode::Window, Mode::Demo},
         "means nothing in a replay, which has no adverts"},
    };
    return fits;
}

class Parser {
public:
    Parser(int argc, char** argv, std::string& error) : argc_(argc), argv_(argv), error_(error) {}

    std::optional<Options> Parse() {
        // Word 0 is the program's name. Next also moves i_, so a value already taken is not read
        // again as an option.
        for (i_ = 1; i_ < argc_; ++i_)
            if (!One(argv_[i_])) return std::nullopt;
        // This has to wait for the last word: in "--frames 10 --demo" the mode is still Window
        // when --frames is read.
        if (!FitsTheMode()) return std::nullopt;
        return o_;
    }

private:
    bool One(const std::string& arg) {
        // Help skips the duplicate check and does not end the parsing: a bad word after it is
        // still an error.
        if (arg == "--help" || arg == "-h") {
            o_.help = true;
            return true;
        }
        // A name added here needs its own branch below, or the last return would treat it as
        // --dump.
        static const std::set<std::string> known = {
            "--demo",   "--headless", "--seconds", "--screenshot-every",
            "--frames", "--seed",     "--balls",   "--input",
            "--record", "--dump",     "--no-ads",  "--ads-fail"};
        if (!known.count(arg)) return Fail("cannot understand '" + arg + "'");
        if (!given_.insert(arg).second) return Fail(arg + " is given twice");
        if (arg == "--demo" || arg == "--headless") return SetMode(arg);
        // The assignment's value, true, is also the result that reports success.
        if (arg == "--no-ads") return o_.noAds = true;
        if (arg == "--ads-fail") return o_.adsFail = true;
        if (arg == "--seconds") return Decimal(arg, Options::kMinSeconds, o_.seconds);
        // Takes two words, first the number and then the folder; a refused number leaves the
        // folder unread.
        if (arg == "--screenshot-every")
            return Decimal(arg, Options::kMinSeconds, o_.screenshotEvery) &&
                   Text(arg, o_.screenshotDir);
        if (arg == "--frames") return Whole(arg, 1, Options::kMaxFrames, o_.frames);
        // Read into a local first, because o_.seed is optional: without the option it stays empty,
        // which differs from a given seed of 0.
        if (arg == "--seed") {
            uint64_t seed = 0;
            if (!Whole(arg, 0, UINT64_MAX, seed)) return false;
            o_.seed = seed;
            return true;
        }
        if (arg == "--balls") {
            uint64_t balls = 0;
            if (!Whole(arg, 1, Options::kMaxBalls, balls)) return false;
            // The cast loses nothing, since Whole has already held the number to 1 through 2000.
            o_.doubleBallsUpTo = static_cast<int>(balls);
            return true;
        }
        if (arg == "--input") return Text(arg, o_.inputFile);
        if (arg == "--record") return Text(arg, o_.recordFile);
        return Text(arg, o_.dumpFile);
    }

    bool SetMode(const std::string& arg) {
        // The same mode given twice was refused in One, so only the two different ones get this
        // far.
        if (o_.modeGiven) return Fail("--demo and --headless cannot be given together");
        o_.mode = arg == "--demo" ? Mode::Demo : Mode::Headless;
        o_.modeGiven = true;
        return true;
    }

    // The next word, which must be there.
    const char* Next(const std::string& option) {
        if (i_ + 1 >= argc_) {
            Fail(option + " needs a value");
            return nullptr;
        }
        return argv_[++i_];
    }

    bool Text(const std::string& option, std::string& out) {
        const char* word = Next(option);
        if (!word) return false;
        if (!*word) return Fail(option + " needs a non-empty value");
        out = word;
        return true;
    }

    bool Whole(const std::string& option, uint64_t min, uint64_t max, uint64_t& out) {
        const char* word = Next(option);
        std::string why;
        if (!word) return false;
        // Fail runs only when the reading was refused, and its false then becomes the result.
        return engine::ReadWhole(word, min, max, out, why) || Fail(option + ": " + why);
    }

    // Only the lower bound is a parameter; kMaxSeconds is the upper one for every caller.
    bool Decimal(const std::string& option, double min, double& out) {
        const char* word = Next(option);
        std::string why;
        if (!word) return false;
        return engine::ReadDecimal(word, min, Options::kMaxSeconds, out, why) ||
               Fail(option + ": " + why);
    }

    // With "--frames 5" alone the mode is still Window, which is not in that row, so the error
    // reads "--frames needs --demo or --headless".
    bool FitsTheMode() {
        for (const Fit& fit : Fits()) {
            if (!given_.count(fit.option)) continue;
            bool fits = false;
            for (Mode mode : fit.modes) fits = fits || mode == o_.mode;
            if (!fits) return Fail(std::string(fit.option) + " " + fit.needs);
        }
        // A recorded game goes without adverts, so that its replay is exact.
        for (const char* ads : {"--no-ads", "--ads-fail"})
            if (given_.count(ads) && given_.count("--record"))
                return Fail(std::string(ads) +
                            " means nothing with --record: a recorded game has no adverts");
        return true;
    }

    // Returns false every time, so that a caller can set the error and give up in one statement.
    bool Fail(const std::string& why) {
        error_ = why;
        return false;
    }

    int argc_;
    char** argv_;
    // The caller's own string, written only on failure.
    std::string& error_;
    int i_ = 1;
    Options o_;
    std::set<std::string> given_;
};

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    return Parser(argc, argv, error).Parse();
}
