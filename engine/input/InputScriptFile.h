// Input scripts as plain text, one event a line, so a bug report, a scenario test or a
// recorded game is a file:
//
//   zintra-input 2          the format's version; a script without this line is version 1
//   # anything after a hash is a comment
//   seed 42                 the game's random seed
//   screen 540 960          the screen (pixels) at frame 0
//   clock 1766563200        the wall clock at frame 0 (UTC seconds); it then runs with the game
//   save int highScore 500  a value of the save the game started from ("save text KEY TEXT"
//                           for a text; see EscapeScriptWord)
//   120 down 270 96         at frame 120 the pointer goes down at x 270, y 96 (y from the bottom)
//   121 move 300 96
//   180 up 300 96
//   200 key W               keys: W S M Escape F11 Space 1 2 3 4 5 Left Right Enter
//   210 wheel -1            mouse-wheel notches in the frame (negative towards the player)
//   300 focus lost          the window went to the background (back: "300 focus back")
//   301 dt 0.0166813        the real seconds frame 301 took (others take the playback's step)
//   400 screen 720 1280     the screen changed size (version 2)
//   900 quit
//
// Frames count from 0, the first frame of the run. In version 1 positions are scaled from the
// script's screen to the screen that plays it back. In version 2 (what the recorder writes)
// the screen itself is played back and positions are taken exactly as written, so a recorded
// game replays frame by frame. Every number is read strictly within its range (see below);
// a bad line is refused with its number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

inline constexpr int kInputScriptVersion = 2;
inline constexpr uint64_t kMaxScriptFrame = 1'000'000'000;
inline constexpr float kMaxScriptCoordinate = 100'000;  // pixels either side of 0
inline constexpr int kMaxScriptScreenSide = 16'384;
inline constexpr double kMaxScriptFrameSeconds = 86'400;
inline constexpr int64_t kMaxScriptClock = 32'503'680'000;  // the year 3000
inline constexpr int64_t kMaxScriptWheel = 10'000;          // notches in one frame, either way

// One value of the save a recorded game started from.
struct ScriptSaveValue {
    std::string key;
    std::optional<int32_t> number;  // set for an int, else the value is `text`
    std::string text;
    bool operator==(const ScriptSaveValue&) const = default;
};

struct ScriptFile {
    int version = 1;
    uint64_t seed = 0;
    bool hasSeed = false;
    int screenWidth = 540;
    int screenHeight = 960;
    std::vector<ScriptSaveValue> save;
    std::optional<int64_t> clock;  // UTC seconds at frame 0
};

// Adds the file's events to `script`, positions scaled to a screen of width x height (version
// 1). Returns the header, or nothing with `error` naming the first bad line or the limit passed.
std::optional<ScriptFile> LoadInputScript(const std::string& path, InputScript& script, int width,
                                          int height, std::string& error);
// The same for text already in memory.
std::optional<ScriptFile> ParseInputScript(const std::string& text, InputScript& script, int width,
                                           int height, std::string& error);

const char* KeyName(Key key);
std::optional<Key> KeyFromName(const std::string& name);

// A save key or text as one word of a script: '%', '#', spaces, control bytes and bytes from
// 0x7F up are written as %XX. An empty text is written as no word at all.
std::string EscapeScriptWord(const std::string& text);
// The reverse; nothing for a '%' not followed by two hex digits.
std::optional<std::string> UnescapeScriptWord(const std::string& word);

}  // namespace engine
