// Input scripts as plain text, one event a line, so a bug report or a scenario test is a file:
//
//   # anything after a hash is a comment
//   seed 42                 the game's random seed
//   screen 540 960          the screen the positions were taken on (pixels)
//   120 down 270 96         at frame 120 the pointer goes down at x 270, y 96 (y from the bottom)
//   121 move 300 96
//   180 up 300 96
//   200 key W               keys: W S M Escape F11 Space 1 2 3 4 5
//   900 quit
//
// Frames count from 0, the first frame of the run. Positions are scaled from the script's screen
// to the screen that plays it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/InputScript.h"

namespace engine {

struct ScriptFile {
    uint64_t seed = 0;
    bool hasSeed = false;
    int screenWidth = 540;
    int screenHeight = 960;
};

// Adds the file's events to `script`, positions scaled to a screen of width x height. Returns
// the header, or nothing with `error` naming the first bad line.
std::optional<ScriptFile> LoadInputScript(const std::string& path, InputScript& script, int width,
                                          int height, std::string& error);
// The same for text already in memory.
std::optional<ScriptFile> ParseInputScript(const std::string& text, InputScript& script, int width,
                                           int height, std::string& error);

const char* KeyName(Key key);
std::optional<Key> KeyFromName(const std::string& name);

}  // namespace engine
