#include "engine/backend/HeadlessBackend.h"

#include "engine/backend/sdl/SdlFrameCapture.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/base/Log.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameSeconds) : frameSeconds_(frameSeconds) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::DisableDrawing() {
    offscreen_.reset();
    painted_ = false;
}

bool HeadlessBackend::EnableDrawing(std::string& error, int width, int height,
                                    const FontFiles& fonts) {
    DisableDrawing();
    if (width <= 0 || height <= 0) {
        error = "The offscreen frame needs a positive size.";
        return false;
    }
    offscreen_ = SdlOffscreen::Open(width, height, fonts, error);
    if (!offscreen_) return false;
    fonts_ = fonts;
    width_ = width;
    height_ = height;
    return true;
}

void HeadlessBackend::PollInput(InputState& state) {
    state.screenWidth = width_;
    state.screenHeight = height_;
    // A recorded game's script carries the window's screen, which then wins, and the picture
    // is drawn at its size.
    script_.Apply(frame_++, state);
    if (drawing() && (state.screenWidth != width_ || state.screenHeight != height_)) {
        std::string error;
        if (!EnableDrawing(error, state.screenWidth, state.screenHeight, FontFiles(fonts_)))
            Log::Write("Drawing is off: " + error);
    }
}

double HeadlessBackend::FrameSeconds() {
    return script_.frameTime().value_or(frameSeconds_);
}

Painter* HeadlessBackend::BeginPaint() {
    if (!offscreen_ || (paintWhen && !paintWhen())) return nullptr;
    Painter* painter = offscreen_->Begin();
    // The surface holds whatever has been painted so far: readable from now on, also before
    // EndPaint (the frame loop's afterDraw takes its screenshots there).
    painted_ = true;
    return painter;
}

void HeadlessBackend::EndPaint() {
    if (offscreen_) offscreen_->Present();
}

bool HeadlessBackend::ReadFrame(Image& out) const {
    return painted_ && offscreen_->Read(out);
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    Image frame;
    return ReadFrame(frame) && SavePng(frame, path);
}

}  // namespace engine
