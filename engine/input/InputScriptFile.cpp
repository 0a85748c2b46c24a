#include "engine/input/InputScriptFile.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kKeyNames[] = {"W", "S", "M", "Escape", "F11",  "Space", "1",
                                     "2", "3", "4", "5",      "Left", "Right", "Enter"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

bool Fail(std::string& error, int line, const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why;
    return false;
}

struct Parser {
    InputScript& script;
    int width, height;
    ScriptFile header;
    std::string& error;

    bool Line(const std::string& raw, int number) {
        std::istringstream in(raw.substr(0, raw.find('#')));
        std::string first;
        if (!(in >> first)) return true;  // blank or comment
        if (first == "seed") {
            header.hasSeed = static_cast<bool>(in >> header.seed);
            return header.hasSeed || Fail(error, number, "seed needs a number");
        }
        if (first == "screen") {
            if (!(in >> header.screenWidth >> header.screenHeight) || header.screenWidth <= 0 ||
                header.screenHeight <= 0)
                return Fail(error, number, "screen needs a width and a height");
            return true;
        }
        uint64_t frame = 0;
        try {
            size_t used = 0;
            frame = std::stoull(first, &used);
            if (used != first.size()) throw std::invalid_argument(first);
        } catch (const std::exception&) {
            return Fail(error, number, "expected a frame number, found '" + first + "'");
        }
        return Event(in, frame, number);
    }

    bool Event(std::istringstream& in, uint64_t frame, int number) {
        std::string verb;
        in >> verb;
        if (verb == "down" || verb == "move" || verb == "up") {
            float x = 0, y = 0;
            if (!(in >> x >> y)) return Fail(error, number, verb + " needs x and y");
            PointerAction action = verb == "down"   ? PointerAction::Down
                                   : verb == "move" ? PointerAction::Move
                                                    : PointerAction::Up;
            script.Pointer(frame, action, x * width / header.screenWidth,
                           y * height / header.screenHeight);
            return true;
        }
        if (verb == "key") {
            std::string name;
            in >> name;
            std::optional<Key> key = KeyFromName(name);
            if (!key) return Fail(error, number, "unknown key '" + name + "'");
            script.KeyPress(frame, *key);
            return true;
        }
        if (verb == "wheel") {
            int notches = 0;
            if (!(in >> notches)) return Fail(error, number, "wheel needs a number of notches");
            script.Wheel(frame, notches);
            return true;
        }
        if (verb == "quit") {
            script.Quit(frame);
            return true;
        }
        return Fail(error, number, "unknown event '" + verb + "'");
    }
};

}  // namespace

const char* KeyName(Key key) {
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
    Parser parser{script, width, height, {}, error};
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
        if (!parser.Line(line, number)) return std::nullopt;
    return parser.header;
}

std::optional<ScriptFile> LoadInputScript(const std::string& path, InputScript& script, int width,
                                          int height, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), script, width, height, error);
}

}  // namespace engine
