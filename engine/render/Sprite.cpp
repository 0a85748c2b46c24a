#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Fills a white image whose alpha at each pixel centre comes from `coverage`, given the
// pixel's offset from the image centre in units of half the side (-1..1).
template <class Coverage>
std::shared_ptr<const Image> MakeWhite(int side, Coverage coverage) {
    auto image = std::make_shared<Image>();
    image->width = image->height = side;
    image->pixels.resize(static_cast<size_t>(side) * side);
    const float half = side / 2.f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float u = (x + 0.5f - half) / half;
            float v = (y + 0.5f - half) / half;
            uint32_t a = Colour::ToByte(coverage(u, v));
            image->pixels[static_cast<size_t>(y) * side + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    return image;
}

// Alpha for a shape edge `distance` (in half-sides, negative inside) away, one pixel wide.
float EdgeAlpha(float distance, int side) {
    float pixels = distance * side / 2.f;
    return std::clamp(0.5f - pixels, 0.f, 1.f);
}

constexpr int kSide = 64;

}  // namespace

Sprite Sprite::WhiteSquare() {
    static const std::shared_ptr<const Image> square =
        MakeWhite(4, [](float, float) { return 1.f; });
    return {square};
}

Sprite Sprite::RoundedRect() {
    static const std::shared_ptr<const Image> rect = MakeWhite(kSide, [](float u, float v) {
        constexpr float kRadius = 0.5f;  // in half-sides: a quarter of the side
        // Signed distance to a square shrunk by the radius, minus the radius.
        float qx = std::abs(u) - (1 - kRadius);
        float qy = std::abs(v) - (1 - kRadius);
        float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
        float inside = std::min(std::max(qx, qy), 0.f);
        return EdgeAlpha(outside + inside - kRadius, kSide);
    });
    return {rect};
}

Sprite Sprite::Circle() {
    static const std::shared_ptr<const Image> disc =
        MakeWhite(kSide, [](float u, float v) { return EdgeAlpha(std::hypot(u, v) - 1, kSide); });
    return {disc};
}

Sprite Sprite::SoftDot() {
    static const std::shared_ptr<const Image> dot = MakeWhite(32, [](float u, float v) {
        // Solid core, then a smooth falloff to nothing at the rim.
        float t = std::clamp((1.f - std::hypot(u, v)) / 0.6f, 0.f, 1.f);
        return t * t * (3 - 2 * t);
    });
    return {dot};
}

}  // namespace engine
