#include "game/art/Sprites.h"

#include <cmath>

#include "game/art/Raster.h"
#include "game/art/Sdf.h"

namespace art {
namespace {

using engine::Colour;

// Light of a bevelled edge: the shape's outward normal against a light from above and a
// little to the left. +1 faces the light, -1 faces away.
template <class Shape>
float EdgeLight(Shape shape, float x, float y) {
    float nx = shape(x + 0.5f, y) - shape(x - 0.5f, y);
    float ny = shape(x, y + 0.5f) - shape(x, y - 0.5f);
    float length = std::hypot(nx, ny);
    if (length <= 0) return 0;
    return (nx * -0.3f + ny * -0.954f) / length;
}

// A flat face of `face` grey with a bevel `bevel` pixels wide: bright where it faces the
// light, dark below, and a fine highlight line just inside the lit rim.
template <class Shape>
void PaintBevelled(Raster& r, Shape shape, float bevel, float face) {
    const float halfHeight = r.height() / 2.f;
    r.Fill(shape, [&](float x, float y) {
        float depth = -shape(x, y);
        float light = EdgeLight(shape, x, y);
        float band = 1 - sdf::SmoothStep(0, bevel, depth);
        float lum = face + band * (light > 0 ? light * (1 - face) : light * 0.32f);
        float rim = std::exp(-std::pow((depth - 2.2f) / 1.1f, 2.f)) * std::max(light, 0.f);
        lum += rim * 0.1f;
        lum -= 0.035f * y / halfHeight;  // a hint of top light over the whole face
        // The outermost pixel darkens a little so neighbours stay apart when tinted alike.
        lum *= 1 - 0.25f * (1 - sdf::SmoothStep(0.f, 1.5f, depth));
        return Grey(std::clamp(lum, 0.f, 1.f));
    });
}

std::shared_ptr<const engine::Image> MakeBrick() {
    Raster r(128, 128);
    auto body = [](float x, float y) { return sdf::RoundedBox(x, y, 63.5f, 63.5f, 22); };
    PaintBevelled(r, body, 10, 0.88f);
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeBall() {
    Raster r(64, 64);
    constexpr float kRadius = 31.5f;
    r.Fill([](float x, float y) { return sdf::Circle(x, y, kRadius); },
           [](float x, float y) {
               float nx = x / kRadius, ny = y / kRadius;
               float nz = std::sqrt(std::max(0.f, 1 - nx * nx - ny * ny));
               // Light from the upper left, towards the viewer.
               float diffuse = std::max(0.f, -0.42f * nx - 0.55f * ny + 0.72f * nz);
               float lum = 0.66f + 0.3f * diffuse;
               float gx = nx + 0.36f, gy = ny + 0.42f;
               float glint = std::exp(-(gx * gx + gy * gy) / 0.035f);
               return Grey(std::min(1.f, lum + glint));
           });
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeBallGlow() {
    Raster r(64, 64);
    r.Blend([](float x, float y) {
        float t = std::clamp(1 - std::hypot(x, y) / 31.5f, 0.f, 1.f);
        return Grey(1, t * t);
    });
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeStopper() {
    // 200 pixels a world unit (300x52); the top is the arc the stopper's collider follows.
    constexpr float kPixels = 200;
    const float hw = kStopperSize.x * kPixels / 2, hh = kStopperSize.y * kPixels / 2;
    Raster r(static_cast<int>(2 * hw), static_cast<int>(2 * hh));
    const float radius = kStopperArcRadius * kPixels;
    auto bar = [=](float x, float y) {
        // y runs down: the arc's centre lies below the top edge.
        float arc = sdf::Circle(x, y - (-hh + radius), radius);
        return sdf::Intersect(sdf::RoundedBox(x, y, hw - 0.5f, hh - 0.5f, 9), arc);
    };
    PaintBevelled(r, bar, 8, 0.9f);
    // Two grip notches give the bar a centre the eye can steer by.
    for (float gx : {-7.f, 7.f})
        r.Fill(
            [=](float x, float y) { return sdf::Segment(x, y, gx, -hh + 9, gx, -hh + 19, 1.6f); },
            Grey(0.55f, 0.5f));
    return r.ToImage();
}

// Fades a horizontal line in over `fade` pixels at each end of a `half`-wide picture.
float EndFade(float x, float half, float fade) {
    return sdf::SmoothStep(0, fade, half - std::abs(x));
}

std::shared_ptr<const engine::Image> MakeBlocker() {
    Raster r(256, 32);
    r.Blend([](float x, float y) {
        float ends = EndFade(x, 128, 28);
        float glow = std::exp(-std::pow(y / 6.f, 2.f)) * 0.55f;
        float core = std::clamp(2.2f - std::abs(y), 0.f, 1.f);
        return Grey(1, std::min(1.f, glow + core) * ends);
    });
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeWarningLine() {
    Raster r(256, 16);
    r.Fill([](float, float y) { return std::abs(y) - 4; },
           [](float x, float) { return Grey(1, EndFade(x, 128, 40)); });
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeSideWall() {
    Raster r(32, 64);
    r.Blend([](float x, float) {
        float glow = std::exp(-std::pow(x / 7.f, 2.f)) * 0.45f;
        float core = std::clamp(3.f - std::abs(x), 0.f, 1.f);
        return Grey(1, std::min(1.f, glow + core));
    });
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeFieldBackground() {
    constexpr int kWidth = 350, kHeight = 625;
    constexpr float kLane = kWidth / 7.f;  // one brick slot
    Raster r(kWidth, kHeight);
    // A soft light from the top where the rows come in, gone by the bottom third.
    r.Blend([](float, float y) {
        float t = std::clamp(1 - (y + kHeight / 2.f) / (kHeight * 0.7f), 0.f, 1.f);
        return Grey(1, 0.07f * t * t);
    });
    for (int lane = 1; lane < 7; ++lane) {
        float lx = lane * kLane - kWidth / 2.f;
        r.Fill([lx](float x, float) { return std::abs(x - lx) - 0.5f; },
               [](float, float y) {
                   float t = 1 - (y + kHeight / 2.f) / kHeight;
                   return Grey(1, 0.05f + 0.06f * t);
               });
    }
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeDragStripBand() {
    Raster r(16, 64);
    r.Blend([](float, float y) {
        float fromTop = (y + 32) / 64;  // 0 at the top edge, 1 at the bottom
        return Grey(1, 1 - 0.65f * fromTop);
    });
    return r.ToImage();
}

}  // namespace

engine::Sprite DragStripBand() {
    static const auto image = MakeDragStripBand();
    return {image};
}

engine::Sprite Brick() {
    static const auto image = MakeBrick();
    return {image};
}

engine::Sprite Ball() {
    static const auto image = MakeBall();
    return {image};
}

engine::Sprite BallGlow() {
    static const auto image = MakeBallGlow();
    return {image};
}

engine::Sprite Stopper() {
    static const auto image = MakeStopper();
    return {image};
}

engine::Sprite Blocker() {
    static const auto image = MakeBlocker();
    return {image};
}

engine::Sprite WarningLine() {
    static const auto image = MakeWarningLine();
    return {image};
}

engine::Sprite SideWall() {
    static const auto image = MakeSideWall();
    return {image};
}

engine::Sprite FieldBackground() {
    static const auto image = MakeFieldBackground();
    return {image};
}

}  // namespace art
