// Untextured triangles rasterised on the CPU into a layer of their own, for SDL's software
// renderer: it fills a slanted triangle with shaded colours through a scratch surface the size
// of the triangle's box, so a thousand trails cost it tens of milliseconds. Here each row of a
// triangle is a span, blended into the layer exactly as the renderer would blend it onto the
// frame; the layer then goes onto the frame in one copy of the box the triangles covered.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class SoftTriangleLayer {
public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Clears the layer, `width` x `height` pixels, and paints the triangles into it; returns
    // the box they cover (empty when they cover nothing on the layer).
    Box Paint(const std::vector<PaintVertex>& vertices, int width, int height);
    // Rows of 0xAARRGGBB, `width` pixels apart, straight (not premultiplied) alpha.
    const uint32_t* pixels() const { return pixels_.data(); }
    int pitchPixels() const { return width_; }

private:
    void Triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c);
    void Unpremultiply(const Box& box);

    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;
    Box dirty_;  // what the last Paint covered, cleared by the next
};

}  // namespace engine
