// A backend gives the frame loop its events, its frame time, somewhere to paint and a sound
// device. SdlBackend opens a real window; HeadlessBackend runs without one.
#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    // Polls events into the frame's input state.
    virtual void PollInput(InputState& state) = 0;
    // Real seconds since the previous frame (the headless backend returns its fixed step).
    virtual double FrameSeconds() = 0;
    // Null when this backend does not draw.
    virtual Painter* BeginPaint() = 0;
    virtual void EndPaint() = 0;
    // Waits as the target frame rate asks (nothing for the headless backend).
    virtual void Pace(int targetFrameRate) = 0;
    virtual AudioDevice& audio() = 0;
    // Writes the last painted frame as a PNG; false if there is none or the write failed.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
