#include "engine/backend/HeadlessBackend.h"

#include <SDL.h>

#include "engine/backend/SdlFrameCapture.h"
#include "engine/backend/SdlPainter.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameSeconds) : frameSeconds_(frameSeconds) {}

HeadlessBackend::~HeadlessBackend() {
    DisableDrawing();
}

void HeadlessBackend::DisableDrawing() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    painted_ = false;
}

bool HeadlessBackend::EnableDrawing(std::string& error, int width, int height,
                                    const FontFiles& fonts) {
    DisableDrawing();
    if (width <= 0 || height <= 0) {
        error = "The offscreen frame needs a positive size.";
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        error = std::string("Cannot make the offscreen frame: ") + SDL_GetError();
        DisableDrawing();
        return false;
    }
    painter_ = SdlPainter::Create(renderer_, error, fonts);
    if (!painter_) {
        DisableDrawing();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void HeadlessBackend::PollInput(InputState& state) {
    script_.Apply(frame_++, state);
    state.screenWidth = width_;
    state.screenHeight = height_;
}

Painter* HeadlessBackend::BeginPaint() {
    if (!painter_ || (paintWhen && !paintWhen())) return nullptr;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter_->BeginFrame({0, 0, width_, height_});
    // The surface holds whatever has been painted so far: readable from now on, also before
    // EndPaint (the frame loop's afterDraw takes its screenshots there).
    painted_ = true;
    return painter_.get();
}

void HeadlessBackend::EndPaint() {
    if (!painter_) return;
    // The surface keeps the frame after this, so it can be read at any time.
    SDL_RenderPresent(renderer_);
}

bool HeadlessBackend::ReadFrame(Image& out) const {
    if (!painted_) return false;
    return ReadRendererPixels(renderer_, {0, 0, width_, height_}, out);
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    Image frame;
    return ReadFrame(frame) && SavePng(frame, path);
}

}  // namespace engine
