/*
 * Copies a rectangle of the current render target into an Image, and wraps such an Image in a
 * surface to write it out as a PNG. Both directions use packed ARGB8888 words and rows of width *
 * 4 bytes with no padding, so an Image filled by the first function can go straight to the second.
 */
#include "engine/backend/sdl/SdlFrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

bool ReadRendererPixels(SDL_Renderer* renderer, const PixelRect& area, Image& out) {
    if (!renderer || area.w <= 0 || area.h <= 0) return false;
    out.width = area.w;
    out.height = area.h;
    // Each side is widened before the product, so a large area is not multiplied in int.
    out.pixels.assign(size_t(area.w) * size_t(area.h), 0);
    // The viewport would shift the rectangle: read in target coordinates.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_Rect rect{area.x, area.y, area.w, area.h};
    bool ok = SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(),
                                   area.w * 4) == 0;
    SDL_RenderSetViewport(renderer, &viewport);
    if (!ok) Log::Write(std::string("Cannot read the frame back: ") + SDL_GetError());
    return ok;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    // The surface borrows the image's pixels instead of copying them, so they must stay in place
    // until SDL_FreeSurface, which leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Write("Cannot write the screenshot " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
