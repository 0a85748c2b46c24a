/*
 * Draws the pictures for particles, the spark ring and slow motion from distance formulas, each on
 * the first call of its function and then shared. All are plain white, with the shape held in the
 * alpha alone. Coordinates are pixels from the middle of the raster, with y growing downwards.
 */
#include "game/art/Effects.h"

#include <cmath>

#include "game/art/Raster.h"
#include "game/art/Sdf.h"

namespace art {
namespace {

using engine::Colour;

constexpr Colour kWhite = Colour::White();

std::shared_ptr<const engine::Image> MakeDot() {
    Raster r(48, 48);
    r.Blend([](float x, float y) {
        // Full out to 9.5 pixels and gone at 23.5, just inside the 48-pixel square, so no hard
        // edge shows.
        float t = std::clamp((23.5f - std::hypot(x, y)) / 14.f, 0.f, 1.f);
        return kWhite.WithAlpha(t * t * (3 - 2 * t));
    });
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeShard() {
    Raster r(24, 24);
    r.Fill([](float x, float y) { return sdf::RoundedBox(x, y, 11.5f, 11.5f, 3.5f); }, kWhite);
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeRing() {
    Raster r(96, 96);
    r.Blend([](float x, float y) {
        float d = std::hypot(x, y);
        // A faint haze that gathers towards the ring: 0.35 at the rim but only about 0.02 halfway
        // out.
        float inner = d < 44 ? 0.35f * std::pow(d / 44, 4.f) : 0.f;
        return kWhite.WithAlpha(inner);
    });
    r.Fill([](float x, float y) { return sdf::Stroke(sdf::Circle(x, y, 42), 3); }, kWhite);
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeVignette() {
    Raster r(144, 256);
    r.Blend([](float x, float y) {
        // A rounded-rectangle falloff follows the screen's shape better than a circle.
        float u = std::abs(x) / 72, v = std::abs(y) / 128;
        // Gives 1 at the middle of each side and about 1.19 in the corners, which pass the upper
        // limit of 1.08 and so are the darkest part.
        float edge = std::pow(std::pow(u, 4.f) + std::pow(v, 4.f), 0.25f);
        float t = sdf::SmoothStep(0.62f, 1.08f, edge);
        return kWhite.WithAlpha(t * (0.75f + 0.25f * t));
    });
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeHourglass() {
    Raster r(128, 128);
    auto caps = [](float x, float y) {
        return std::min(sdf::RoundedBox(x, y + 44, 36, 6, 6), sdf::RoundedBox(x, y - 44, 36, 6, 6));
    };
    // The glass: two triangles tip to tip, drawn as a rounded outline.
    auto glass = [](float x, float y) {
        float top = sdf::Triangle(x, y, -26, -37, 26, -37, 0, -2);
        float bottom = sdf::Triangle(x, y, 0, 2, 26, 37, -26, 37);
        // The tips stop 4 pixels apart; the smooth union bridges them into an open neck, where a
        // plain minimum would leave two separate triangles.
        return sdf::SmoothUnion(top, bottom, 6);
    };
    r.Fill([&](float x, float y) { return sdf::Stroke(glass(x, y), 3.5f); }, kWhite);
    // Sand: a little left on top, a heap below and the thread between.
    r.Fill([](float x, float y) { return sdf::Triangle(x, y, -11, -18, 11, -18, 0, -6) - 1; },
           kWhite);
    r.Fill([](float x, float y) { return sdf::Triangle(x, y, 0, 16, 19, 31, -19, 31) - 1.5f; },
           kWhite);
    // The thread runs from the lower tip of the upper sand to the peak of the heap, so the three
    // parts must move together.
    r.Fill([](float x, float y) { return sdf::Segment(x, y, 0, -6, 0, 16, 1.3f); }, kWhite);
    r.Fill(caps, kWhite);
    return r.ToImage();
}

}  // namespace

engine::Sprite ParticleDot() {
    static const auto image = MakeDot();
    return {image};
}

engine::Sprite ParticleShard() {
    static const auto image = MakeShard();
    return {image};
}

engine::Sprite SparkRing() {
    static const auto image = MakeRing();
    return {image};
}

engine::Sprite SlowMotionVignette() {
    static const auto image = MakeVignette();
    return {image};
}

engine::Sprite SlowMotionIcon() {
    static const auto image = MakeHourglass();
    return {image};
}

}  // namespace art
