// Wraps a backend and writes what the player does, frame by frame, as an input script (see
// InputScriptFile.h) that the headless backend can play back exactly: besides the pointer,
// the keys and quitting, it writes each frame's real time, the screen's size when it changes,
// the window going to the background and back, the seed, the save the game started from and
// the wall clock.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/input/InputScriptFile.h"

namespace engine {

class InputRecorder : public Backend {
public:
    // `clock`: the wall clock at the start, when the game runs on the script's clock (see
    // InputScriptStart.h).
    InputRecorder(Backend& inner, const std::string& path, uint64_t seed,
                  std::vector<ScriptSaveValue> startingSave = {},
                  std::optional<int64_t> clock = std::nullopt);
    // False when the file could not be opened; the recorder then passes everything through.
    bool recording() const { return static_cast<bool>(out_); }

    void PollInput(InputState& state) override;
    double FrameSeconds() override;
    Painter* BeginPaint() override { return inner_.BeginPaint(); }
    void EndPaint() override { inner_.EndPaint(); }
    void Pace(int targetFrameRate) override { inner_.Pace(targetFrameRate); }
    AudioDevice& audio() override { return inner_.audio(); }
    bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }

private:
    void WriteHeader(const InputState& state);
    void WritePointer(const InputState& state);
    void Pointer(const char* verb, Vector at);
    // Stops writing once the script would be too long for a replay to load (logged once).
    bool Room();

    Backend& inner_;
    std::ofstream out_;
    uint64_t seed_;
    std::vector<ScriptSaveValue> startingSave_;
    std::optional<int64_t> clock_;
    uint64_t frame_ = 0;  // the frame being polled next
    bool headerWritten_ = false;
    Vector last_;
    bool focusLost_ = false;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace engine
