// The backend without a window, for tests, benchmarks and the demo: a fixed frame time
// (or each frame's own, when the script was recorded in a window), scripted input, a silent sound
// device with exact timing and, when asked, drawing into an offscreen surface with the same painter
// as the window, so frames can be read and saved.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/backend/FontFiles.h"
#include "engine/input/InputScript.h"

namespace engine {

class SdlOffscreen;

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Draws from now on into a width x height surface (no video driver needed). False with
    // `error` set when the surface or the fonts cannot be made; the backend then stays blind.
    // When a recorded script changes the screen, the surface follows it.
    bool EnableDrawing(std::string& error, int width = 540, int height = 960,
                       const FontFiles& fonts = {});
    bool drawing() const { return offscreen_ != nullptr; }
    // With drawing on, paints only the frames for which this says yes (all when unset): a demo
    // that saves a screenshot now and then need not pay for the frames in between.
    std::function<bool()> paintWhen;

    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    double frameSeconds() const { return frameSeconds_; }
    InputScript& script() { return script_; }
    HeadlessAudioDevice& headlessAudio() { return audio_; }
    // PollInput calls so far; the next poll is the script's frame of this number.
    uint64_t framesPolled() const { return frame_; }

    void PollInput(InputState& state) override;
    double FrameSeconds() override;
    Painter* BeginPaint() override;
    void EndPaint() override;
    void Pace(int) override {}
    AudioDevice& audio() override { return audio_; }
    bool SaveScreenshot(const std::string& path) override;

    // The last painted frame, 0xAARRGGBB from the top row; false before the first paint.
    bool ReadFrame(Image& out) const;

private:
    void DisableDrawing();

    double frameSeconds_;
    InputScript script_;
    HeadlessAudioDevice audio_;
    uint64_t frame_ = 0;
    int width_ = 540, height_ = 960;
    FontFiles fonts_;
    std::unique_ptr<SdlOffscreen> offscreen_;
    bool painted_ = false;
};

}  // namespace engine
