// Wraps a backend and writes what the player does, frame by frame, as an input script (see
// InputScriptFile.h) that the headless backend can play back.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class InputRecorder : public Backend {
public:
    InputRecorder(Backend& inner, const std::string& path, uint64_t seed);
    // False when the file could not be opened; the recorder then passes everything through.
    bool recording() const { return static_cast<bool>(out_); }

    void PollInput(InputState& state) override;
    double FrameSeconds() override { return inner_.FrameSeconds(); }
    Painter* BeginPaint() override { return inner_.BeginPaint(); }
    void EndPaint() override { inner_.EndPaint(); }
    void Pace(int targetFrameRate) override { inner_.Pace(targetFrameRate); }
    AudioDevice& audio() override { return inner_.audio(); }
    bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }

private:
    void Pointer(const char* verb, Vector at);

    Backend& inner_;
    std::ofstream out_;
    uint64_t frame_ = 0;
    Vector last_;
    bool headerWritten_ = false;
    uint64_t seed_;
};

}  // namespace engine
