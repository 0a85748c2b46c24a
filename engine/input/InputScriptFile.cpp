/*
 * Turns script text into a ScriptFile header and a series of calls on an InputScript, and holds
 * the escaping that lets free text stand in a line as one word. Loading from a path and parsing a
 * string both end in Parse, which hands the lines from ReadScriptLines to a Parser. A line's first
 * word picks a header setting or must be a frame number, and then the second word picks the event.
 * The version and screen read so far steer how later lines are taken, so the order of lines
 * matters. A false from a line ends the reading, with the error text already set.
 */
#include "engine/input/InputScriptFile.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/StrictNumber.h"
#include "engine/input/InputScriptLines.h"

namespace engine {
namespace {

// Indexed by the value of Key, so the order here must follow the enum: KeyName and KeyFromName
// both convert by position.
constexpr const char* kKeyNames[] = {"W", "S", "M", "Escape", "F11",  "Space", "1",
                                     "2", "3", "4", "5",      "Left", "Right", "Enter"};
// Catches a key added on one side only; two names in swapped places would still compile.
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

using Words = std::vector<std::string>;

// Words are parted by spaces and tabs; a line ending never reaches here.
Words Split(const std::string& text) {
    Words words;
    size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t\f\v", at);
        if (at == std::string::npos) return words;
        size_t end = text.find_first_of(" \t\f\v", at);
        // When no blank follows, end is npos and end - at is still huge, so substr stops at the
        // end of the text and takes the whole last word.
        words.push_back(text.substr(at, end - at));
        if (end == std::string::npos) return words;
        at = end;
    }
}

// `text` with every byte that `escape` picks written as `prefix` and two hex digits.
std::string EscapeBytes(const std::string& text, const char* prefix,
                        bool (*escape)(unsigned char)) {
    std::string out;
    // The bytes are read as unsigned: a plain char may be negative from 0x80 up, which would upset
    // the range tests in `escape` and print more than two hex digits.
    for (unsigned char c : text) {
        if (escape(c)) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", c);
            out += prefix;
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A message quotes the file's own words, which may be any bytes: it shows them as \xNN and
// keeps to a terminal line or two.
std::string Printable(const std::string& text) {
    constexpr size_t kMost = 160;
    auto control = [](unsigned char c) { return c < 0x20 || c >= 0x7F; };
    // The cut comes before the escaping, so no \xNN is ever split. The limit counts source bytes;
    // 160 control bytes would still show as 640 characters.
    std::string shown = EscapeBytes(text.substr(0, kMost), "\\x", control);
    return text.size() > kMost ? shown + "..." : shown;
}

// Holds what must last from one line to the next: the header so far, the line number for errors
// and whether a line with content has been seen. Events are not stored here but passed to the
// script at once, so those ahead of a bad line have already been added when parsing fails.
class Parser {
public:
    Parser(InputScript& script, int width, int height, std::string& error)
        : script_(script), width_(width), height_(height), error_(error) {}

    bool Line(const std::string& raw, int number) {
        number_ = number;
        // The comment is cut off before the words are split, so a '#' ends the line even in the
        // middle of a word. That is why EscapeScriptWord has to write it as %23. Without a '#',
        // find gives npos and the whole line is kept.
        Words w = Split(raw.substr(0, raw.find('#')));
        if (w.empty()) return true;  // blank or comment
        // Taken before the flag is set, and after blank lines have returned, so comments and empty
        // lines may stand above the version line.
        bool first = !sawLine_;
        sawLine_ = true;
        if (w[0] == "zintra-input") return Version(w, first);
        if (w[0] == "seed") return Seed(w);
        if (w[0] == "screen") return HeaderScreen(w);
        if (w[0] == "save") return Save(w);
        if (w[0] == "clock") return Clock(w);
        uint64_t frame = 0;
        std::string why;
        // Whatever is not a header word has to be a frame number, so a misspelt header word is
        // reported here too.
        if (!ReadWhole(w[0], 0, kMaxScriptFrame, frame, why))
            return Fail("expected a frame number from 0 to " + std::to_string(kMaxScriptFrame) +
                        ", found '" + w[0] + "'");
        return Event(w, frame);
    }

    const ScriptFile& header() const { return header_; }

private:
    bool Version(const Words& w, bool first) {
        // Keeping the version first means that it is settled before a screen line or an event asks
        // for it; both act differently from version 2 on.
        if (!first) return Fail("the zintra-input line must come before everything else");
        uint64_t version = 0;
        if (!Count(w, 2, "zintra-input needs a version") ||
            !Whole(w[1], "version", 1, 1000, version))
            return false;
        // A separate test from the range above, for a clearer message: version 7 is called newer
        // than this game reads, while 2000 already fails as out of range.
        if (version > static_cast<uint64_t>(kInputScriptVersion))
            return Fail("version " + w[1] + " is newer than this game reads (up to " +
                        std::to_string(kInputScriptVersion) + ")");
        header_.version = static_cast<int>(version);
        return true;
    }

    bool Seed(const Words& w) {
        if (!Count(w, 2, "seed needs a number") ||
            !Whole(w[1], "seed", 0, UINT64_MAX, header_.seed))
            return false;
        header_.hasSeed = true;
        return true;
    }

    bool Clock(const Words& w) {
        int64_t seconds = 0;
        std::string why;
        if (!Count(w, 2, "clock needs UTC seconds")) return false;
        if (!ReadInteger(w[1], 0, kMaxScriptClock, seconds, why)) return Fail("clock: " + why);
        header_.clock = seconds;
        return true;
    }

    bool HeaderScreen(const Words& w) {
        int width = 0, height = 0;
        if (!Count(w, 3, "screen needs a width and a height") || !Side(w[1], width) ||
            !Side(w[2], height))
            return false;
        header_.screenWidth = width;
        header_.screenHeight = height;
        // From version 2 the starting size is also played back, as a screen event at frame 0. In
        // version 1 it only serves as the divisor when PointerEvent scales positions.
        if (header_.version >= 2) script_.ScreenSize(0, width, height);
        return true;
    }

    bool Save(const Words& w) {
        // An empty text is a line without its last word.
        bool emptyText = w.size() == 3 && w[1] == "text";
        if (!emptyText && !Count(w, 4, "save needs int or text, a key and a value")) return false;
        ScriptSaveValue value;
        // Unescaping waits until the line has been split, so a %20 or %23 in a key becomes a space
        // or a hash without parting the word or starting a comment.
        std::optional<std::string> key = UnescapeScriptWord(w[2]);
        if (!key) return Fail("the save key '" + w[2] + "' has a bad %-escape");
        value.key = *key;
        if (w[1] == "int") {
            int64_t number = 0;
            std::string why;
            if (!ReadInteger(w[3], INT32_MIN, INT32_MAX, number, why))
                return Fail("save int: " + why);
            // The cast cannot lose anything, as ReadInteger was given the int32_t range. Setting
            // `number` is also what marks the value as an int; for a text it stays empty.
            value.number = static_cast<int32_t>(number);
        } else if (w[1] == "text") {
            std::optional<std::string> text =
                emptyText ? std::optional<std::string>("") : UnescapeScriptWord(w[3]);
            if (!text) return Fail("the save text '" + w[3] + "' has a bad %-escape");
            value.text = *text;
        } else {
            return Fail("save takes int or text, not '" + w[1] + "'");
        }
        header_.save.push_back(std::move(value));
        return true;
    }

    bool Event(const Words& w, uint64_t frame) {
        // A line with only a frame number gives an empty verb, which matches no event and gets its
        // own message at the end.
        const std::string verb = w.size() > 1 ? w[1] : "";
        if (verb == "down" || verb == "move" || verb == "up") return PointerEvent(w, frame);
        if (verb == "key") {
            if (!Count(w, 3, "key needs a key name")) return false;
            std::optional<Key> key = KeyFromName(w[2]);
            if (!key) return Fail("unknown key '" + w[2] + "'");
            script_.KeyPress(frame, *key);
            return true;
        }
        if (verb == "wheel") {
            int64_t notches = 0;
            std::string why;
            if (!Count(w, 3, "wheel needs a number of notches")) return false;
            if (!ReadInteger(w[2], -kMaxScriptWheel, kMaxScriptWheel, notches, why))
                return Fail("wheel: " + why);
            script_.Wheel(frame, static_cast<int>(notches));
            return true;
        }
        if (verb == "quit") {
            if (!Count(w, 2, "")) return false;
            script_.Quit(frame);
            return true;
        }
        if (verb == "focus") {
            if (!Count(w, 3, "focus needs lost or back")) return false;
            if (w[2] != "lost" && w[2] != "back")
                return Fail("focus is 'lost' or 'back', not '" + w[2] + "'");
            script_.Focus(frame, w[2] == "lost");
            return true;
        }
        if (verb == "dt") {
            double seconds = 0;
            std::string why;
            if (!Count(w, 3, "dt needs seconds")) return false;
            if (!ReadDecimal(w[2], 0.0, kMaxScriptFrameSeconds, seconds, why))
                return Fail("dt: " + why);
            script_.FrameTime(frame, seconds);
            return true;
        }
        if (verb == "screen") {
            int width = 0, height = 0;
            // Version 1 fits positions to one fixed playback screen, so a change of size in the
            // middle has no meaning there.
            if (header_.version < 2) return Fail("a screen change needs zintra-input 2");
            if (!Count(w, 4, "screen needs a width and a height") || !Side(w[2], width) ||
                !Side(w[3], height))
                return false;
            script_.ScreenSize(frame, width, height);
            return true;
        }
        if (verb.empty()) return Fail("the frame needs an event");
        return Fail("unknown event '" + verb + "'");
    }

    bool PointerEvent(const Words& w, uint64_t frame) {
        const std::string& verb = w[1];
        float x = 0, y = 0;
        if (!Count(w, 4, verb + " needs x and y") || !Coordinate(w[2], "x", x) ||
            !Coordinate(w[3], "y", y))
            return false;
        PointerAction action = verb == "down"   ? PointerAction::Down
                               : verb == "move" ? PointerAction::Move
                                                : PointerAction::Up;
        // A version 1 position keeps its share of the screen: x 270 on a script screen 540 wide
        // becomes 540 on one 1080 wide. The header's size is the one read so far, or 540 x 960 by
        // default, so a screen line affects only the pointer events after it. Side refuses 0, so
        // the division is sound.
        if (header_.version < 2) {
            x = x * static_cast<float>(width_) / static_cast<float>(header_.screenWidth);
            y = y * static_cast<float>(height_) / static_cast<float>(header_.screenHeight);
        }
        script_.Pointer(frame, action, x, y);
        return true;
    }

    // Exactly `n` words: fewer fail with `missing`, more name the first extra word.
    bool Count(const Words& w, size_t n, const std::string& missing) {
        // Callers run this before they index into the words, and && stops them when it fails, so
        // w[2] or w[3] is not touched on a short line.
        if (w.size() < n) return Fail(missing);
        if (w.size() > n) return Fail("unexpected '" + w[n] + "' at the end of the line");
        return true;
    }

    bool Whole(const std::string& word, const char* what, uint64_t min, uint64_t max,
               uint64_t& out) {
        std::string why;
        // Fail returns false, so the || both records the message and gives the result.
        return ReadWhole(word, min, max, out, why) || Fail(std::string(what) + ": " + why);
    }

    bool Side(const std::string& word, int& out) {
        uint64_t side = 0;
        if (!Whole(word, "screen", 1, kMaxScriptScreenSide, side)) return false;
        out = static_cast<int>(side);
        return true;
    }

    bool Coordinate(const std::string& word, const char* axis, float& out) {
        std::string why;
        return ReadDecimal(word, -kMaxScriptCoordinate, kMaxScriptCoordinate, out, why) ||
               Fail(std::string(axis) + ": " + why);
    }

    bool Fail(const std::string& why) {
        // Line sets the number before anything can fail. ReadScriptLines passes this text on
        // unchanged.
        error_ = "line " + std::to_string(number_) + ": " + Printable(why);
        return false;
    }

    InputScript& script_;
    // The size of the screen that plays the script back, used only to scale version 1 positions.
    int width_, height_;
    ScriptFile header_;
    std::string& error_;
    int number_ = 0;
    bool sawLine_ = false;
};

std::optional<ScriptFile> Parse(std::istream& in, InputScript& script, int width, int height,
                                std::string& error) {
    Parser parser(script, width, height, error);
    auto line = [&parser](const std::string& text, int number) {
        return parser.Line(text, number);
    };
    if (!ReadScriptLines(in, ScriptLimits{}, line, error)) return std::nullopt;
    return parser.header();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

const char* KeyName(Key key) {
    // Key::Count, or a larger value, gives "?" instead of reading past the table.
    size_t i = static_cast<size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "?";
}

std::optional<Key> KeyFromName(const std::string& name) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

std::optional<ScriptFile> ParseInputScript(const std::string& text, InputScript& script, int width,
                                           int height, std::string& error) {
    std::istringstream in(text);
    return Parse(in, script, width, height, error);
}

std::optional<ScriptFile> LoadInputScript(const std::string& path, InputScript& script, int width,
                                          int height, std::string& error) {
    std::error_code ignored;
    // On some platforms a folder opens as a stream and fails only when read, so it is told apart
    // first. The error_code form does not throw; a path that cannot be examined falls through to
    // the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        error = "is a folder, not an input script";
        return std::nullopt;
    }
    // Binary mode leaves CR and LF as they are in the file, since ReadScriptLines handles the line
    // ends itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read it";
        return std::nullopt;
    }
    return Parse(in, script, width, height, error);
}

std::string EscapeScriptWord(const std::string& text) {
    // 0x20 is included, so the result has no blank for Split to part; '%' is included so that a
    // literal one survives the way back: "5% up" becomes "5%25%20up".
    auto special = [](unsigned char c) { return c <= 0x20 || c >= 0x7F || c == '%' || c == '#'; };
    return EscapeBytes(text, "%", special);
}

std::optional<std::string> UnescapeScriptWord(const std::string& word) {
    std::string text;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            text += word[i];
            continue;
        }
        // Both digits must lie inside the word, so "%4" at its end is refused, not read past. A
        // bad first digit leaves `low` at -1 as well, and one test covers both. For "%2F", 2 * 16
        // + 15 gives 47, a slash.
        int high = i + 2 < word.size() ? HexDigit(word[i + 1]) : -1;
        int low = high >= 0 ? HexDigit(word[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the '%'.
        i += 2;
    }
    return text;
}

}  // namespace engine
