// A float canvas the procedural art paints on, shape by shape, before it becomes an
// engine::Image. Coordinates are pixels from the image centre, y down, so shapes are drawn
// the same way whatever the image size.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/render/Painter.h"

namespace art {

// A neutral grey: the art is drawn in greys so a renderer's colour can tint it.
inline engine::Colour Grey(float lum, float alpha = 1) {
    return {lum, lum, lum, alpha};
}

class Raster {
public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Paints `colour(x, y)` over the canvas wherever the shape is. The shape is a signed
    // distance in pixels (negative inside); the pixel straddling the edge gets partial cover,
    // which is all the anti-aliasing the art needs.
    template <class Shape, class Paint>
    void Fill(Shape shape, Paint colour) {
        Each([&](float x, float y, float* dst) {
            float cover = std::clamp(0.5f - shape(x, y), 0.f, 1.f);
            if (cover > 0) Over(dst, colour(x, y), cover);
        });
    }

    template <class Shape>
    void Fill(Shape shape, engine::Colour colour) {
        Fill(shape, [colour](float, float) { return colour; });
    }

    // Paints a colour whose alpha the function gives directly (glows, gradients, vignettes).
    template <class Paint>
    void Blend(Paint colour) {
        Each([&](float x, float y, float* dst) { Over(dst, colour(x, y), 1.f); });
    }

    // Cuts the shape out of what is already painted.
    template <class Shape>
    void Erase(Shape shape) {
        Each([&](float x, float y, float* dst) {
            float keep = 1 - std::clamp(0.5f - shape(x, y), 0.f, 1.f);
            for (int c = 0; c < 4; ++c) dst[c] *= keep;
        });
    }

    // Straight alpha, as the renderer blends. Fully transparent pixels take the colour of
    // their painted neighbours, so filtering at a scaled edge does not pull in a dark fringe.
    std::shared_ptr<const engine::Image> ToImage() const;

private:
    template <class Visit>
    void Each(Visit visit) {
        const float cx = width_ / 2.f, cy = height_ / 2.f;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                visit(x + 0.5f - cx, y + 0.5f - cy, &rgba_[(size_t(y) * width_ + x) * 4]);
    }

    // Source-over in premultiplied form.
    static void Over(float* dst, engine::Colour src, float cover) {
        float a = std::clamp(src.a, 0.f, 1.f) * cover;
        dst[0] = src.r * a + dst[0] * (1 - a);
        dst[1] = src.g * a + dst[1] * (1 - a);
        dst[2] = src.b * a + dst[2] * (1 - a);
        dst[3] = a + dst[3] * (1 - a);
    }

    int width_;
    int height_;
    std::vector<float> rgba_;  // premultiplied
};

}  // namespace art
