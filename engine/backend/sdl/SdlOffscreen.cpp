/*
 * Draws frames into plain memory: an ARGB surface, a software renderer on it and an SdlPainter on
 * that renderer. A frame runs from Begin, through drawing with the painter it returns, to Present,
 * and Read copies the pixels out. The returned painter stays owned by this object.
 */
#include "engine/backend/sdl/SdlOffscreen.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlFrameCapture.h"
#include "engine/backend/sdl/SdlPainter.h"

namespace engine {

std::unique_ptr<SdlOffscreen> SdlOffscreen::Open(int width, int height, const FontFiles& fonts,
                                                 std::string& error) {
    std::unique_ptr<SdlOffscreen> frame(new SdlOffscreen(width, height));
    frame->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    frame->renderer_ = frame->surface_ ? SDL_CreateSoftwareRenderer(frame->surface_) : nullptr;
    // A missing surface also leaves the renderer null, so this one test covers both failures.
    // Returning drops `frame`, whose destructor frees whatever had been made.
    if (!frame->renderer_) {
        error = std::string("Cannot make the offscreen frame: ") + SDL_GetError();
        return nullptr;
    }
    frame->painter_ = SdlPainter::Create(frame->renderer_, error, fonts);
    if (!frame->painter_) return nullptr;
    return frame;
}

SdlOffscreen::SdlOffscreen(int width, int height) : width_(width), height_(height) {}

SdlOffscreen::~SdlOffscreen() {
    // Reverse order of creation: the painter's textures belong to the renderer, and the renderer
    // draws into the surface.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Painter* SdlOffscreen::Begin() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter_->BeginFrame({0, 0, width_, height_});
    return painter_.get();
}

void SdlOffscreen::Present() {
    // The surface keeps the frame after this, so it can be read at any time.
    SDL_RenderPresent(renderer_);
}

bool SdlOffscreen::Read(Image& out) const {
    return ReadRendererPixels(renderer_, {0, 0, width_, height_}, out);
}

}  // namespace engine
