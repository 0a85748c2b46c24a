// What the renderer asks of a backend: filled triangles, textured quads and text, in pixels of
// the game's viewport (origin top-left, y down). The SDL backend paints with SDL's renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Colour.h"

namespace engine {

// RGBA8 pixels, row by row from the top. Procedural art makes these once; backends upload
// each to a texture the first time it is drawn, keyed by `id`.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    uint64_t id = NextId();

    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
};

struct PaintVertex {
    float x, y;  // pixels
    float u, v;  // texture coordinates 0..1 (ignored without an image)
    Colour colour;
};

enum class TextAlign : uint8_t { Left, Center, Right };

class Painter {
public:
    virtual ~Painter() = default;
    // The viewport the game draws into, in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(Colour colour) = 0;
    // Triangles (three vertices each), textured with `image` when given.
    virtual void DrawTriangles(const std::vector<PaintVertex>& vertices, const Image* image) = 0;
    // Text with its baseline box centred vertically on y; `pixelHeight` is the line height.
    virtual void DrawText(const std::string& text, float x, float y, float pixelHeight,
                          Colour colour, TextAlign align, bool bold) = 0;
    // Width in pixels of the text at that height.
    virtual float MeasureText(const std::string& text, float pixelHeight, bool bold) = 0;
};

}  // namespace engine
