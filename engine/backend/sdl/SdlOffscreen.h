// A frame drawn off screen by SDL's software renderer with the same painter as the window: what
// the headless backend draws into when tests or the demo want pictures. Needs no video driver.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/FontFiles.h"
#include "engine/render/Painter.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlPainter;

class SdlOffscreen {
public:
    // Null with `error` set when the surface or the fonts cannot be made.
    static std::unique_ptr<SdlOffscreen> Open(int width, int height, const FontFiles& fonts,
                                              std::string& error);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // Clears the frame to black and starts drawing into it.
    Painter* Begin();
    void Present();
    // The frame as painted so far, 0xAARRGGBB from the top row.
    bool Read(Image& out) const;

private:
    SdlOffscreen(int width, int height);

    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
