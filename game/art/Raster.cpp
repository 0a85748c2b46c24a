/*
 * Turns the premultiplied float canvas into a packed straight-alpha image. The conversion first
 * recovers each painted pixel's colour, then grows those colours outward over empty neighbours,
 * and last packs them with the canvas's own alpha, so the spreading changes no pixel's opacity.
 * The canvas is only read, so painting can go on and a later call builds a separate image.
 */
#include "game/art/Raster.h"

namespace art {
namespace {

// How far the painted colours spread into the transparent surround: enough for a texture
// drawn at half size with linear filtering.
constexpr int kBleedPasses = 3;

}  // namespace

Raster::Raster(int width, int height)
    : width_(width), height_(height), rgba_(size_t(width) * height * 4, 0.f) {}

std::shared_ptr<const engine::Image> Raster::ToImage() const {
    const size_t count = size_t(width_) * height_;
    // White stays in pixels that no pass reaches.
    std::vector<float> rgb(count * 3, 1.f);
    std::vector<char> known(count, 0);
    for (size_t i = 0; i < count; ++i) {
        float a = rgba_[i * 4 + 3];
        if (a <= 0) continue;
        // Stored red 0.4 at alpha 0.5 comes back as 0.8; skipping zero alpha above avoids dividing
        // by it.
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = std::clamp(rgba_[i * 4 + c] / a, 0.f, 1.f);
        known[i] = 1;
    }
    for (int pass = 0; pass < kBleedPasses; ++pass) {
        // Marking new pixels in a copy keeps them from feeding others in the same pass, so colour
        // advances one pixel per pass whatever the scan order.
        std::vector<char> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                size_t i = size_t(y) * width_ + x;
                if (known[i]) continue;
                float sum[3] = {0, 0, 0};
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        size_t j = size_t(ny) * width_ + nx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += rgb[j * 3 + c];
                        ++n;
                    }
                }
                if (n == 0) continue;
                for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = sum[c] / n;
                next[i] = 1;
            }
        }
        known.swap(next);
    }
    auto image = std::make_shared<engine::Image>();
    image->width = width_;
    image->height = height_;
    image->pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        uint32_t a = engine::Colour::ToByte(rgba_[i * 4 + 3]);
        uint32_t r = engine::Colour::ToByte(rgb[i * 3]);
        uint32_t g = engine::Colour::ToByte(rgb[i * 3 + 1]);
        uint32_t b = engine::Colour::ToByte(rgb[i * 3 + 2]);
        // Bytes a=255, r=255, g=0, b=0 give 0xFFFF0000.
        image->pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    return image;
}

}  // namespace art
