// Reading a finished frame back from an SDL renderer and writing it out as a PNG, for
// screenshots and the pixel tests. Read before SDL_RenderPresent: a window's back buffer is
// undefined afterwards.
#pragma once

#include <string>

#include "engine/backend/Letterbox.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;

namespace engine {

// The pixels of `area` of the current render target (whole output pixels, origin top-left).
bool ReadRendererPixels(SDL_Renderer* renderer, const PixelRect& area, Image& out);
// False (with one log line) when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
