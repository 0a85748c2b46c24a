/*
 * Paints the ball skins pixel by pixel. Sphere walks the raster, At turns each pixel into a lit
 * point of a unit sphere, and the skin's own function turns that point into a colour, usually by
 * layering shapes with Inside and shading the result with Lit. In these coordinates y grows
 * downwards. BallSkin and SkinLock hand out the finished images. A new skin needs an enum entry, a
 * higher kSkinCount and a case in MakeSkin.
 */
#include "game/art/BallSkins.h"

#include <array>
#include <cmath>

#include "game/art/Raster.h"
#include "game/art/Sdf.h"

namespace art {
namespace {

using engine::Colour;

constexpr int kSize = 128;
// 63.5, half a pixel short of the quad's edge, which leaves room for a blended rim.
constexpr float kRadius = kSize / 2.f - 0.5f;
constexpr float kPi = 3.14159265f;

// A point of the sphere as seen from the front: its normal, its distance from the middle
// (0..1), its angle, and the light it gets from the upper left.
struct Point {
    float nx, ny, nz;
    float r, angle;
    float diffuse;
    float glint;
};

Point At(float x, float y) {
    Point p{};
    p.nx = x / kRadius;
    p.ny = y / kRadius;
    p.r = std::hypot(p.nx, p.ny);
    // Rim pixels can lie slightly outside the circle, where 1 - r * r is negative; the clamp keeps
    // the root from giving NaN.
    p.nz = std::sqrt(std::max(0.f, 1 - p.r * p.r));
    p.angle = std::atan2(p.ny, p.nx);
    // The light's direction is nearly of unit length, so this stays within 0..1. The middle of the
    // ball, with nz = 1, gets 0.72.
    p.diffuse = std::max(0.f, -0.42f * p.nx - 0.55f * p.ny + 0.72f * p.nz);
    float gx = p.nx + 0.36f, gy = p.ny + 0.42f;
    p.glint = std::exp(-(gx * gx + gy * gy) / 0.035f);
    return p;
}

// A colour shaded like the starting ball: darker away from the light, a white glint on top.
Colour Lit(Colour base, const Point& p, float shine = 1, float ambient = 0.62f) {
    // Runs from ambient in full shadow to 1.04 in full light: by default the middle of the ball
    // gets 0.62 + 0.42 * 0.72, about 0.92. A higher ambient flattens the shading.
    float lum = ambient + (1.04f - ambient) * p.diffuse;
    Colour shaded{base.r * lum, base.g * lum, base.b * lum, 1};
    return Colour::Lerp(shaded, Colour::White(), p.glint * shine);
}

// A light rim on the far edge, so dark skins stand out on the dark field.
Colour RimLight(Colour c, const Point& p, Colour rim, float strength) {
    return Colour::Lerp(c, rim, sdf::SmoothStep(0.8f, 1.f, p.r) * strength);
}

// Blends along a list of colours spread evenly over t = 0..1.
template <size_t N>
Colour Gradient(const std::array<Colour, N>& stops, float t) {
    float at = std::clamp(t, 0.f, 1.f) * (N - 1);
    // Needs at least two stops. With four, t = 0.5 gives at = 1.5, halfway between stops 1 and 2;
    // t = 1 gives at = 3, which the limit turns into stop 2 blended fully into stop 3 instead of a
    // read past the end.
    size_t i = std::min(static_cast<size_t>(at), N - 2);
    return Colour::Lerp(stops[i], stops[i + 1], at - static_cast<float>(i));
}

// One turn of the colour wheel over h = 0..1, with cyan at both ends and red at 0.5.
Colour Hue(float h) {
    auto channel = [h](float offset) {
        float k = std::fmod(h * 6 + offset, 6.f);
        return std::clamp(std::min(k, 4 - k), 0.f, 1.f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

// How far inside a shape given in sphere units (negative inside): 1 inside, 0 outside, a
// pixel's worth of blend at the edge.
float Inside(float distance) {
    return std::clamp(0.5f - distance * kRadius, 0.f, 1.f);
}

template <class Surface>
std::shared_ptr<const engine::Image> Sphere(Surface surface) {
    Raster r(kSize, kSize);
    r.Fill([](float x, float y) { return sdf::Circle(x, y, kRadius); },
           [&](float x, float y) { return surface(At(x, y)); });
    return r.ToImage();
}

Colour Pearl(const Point& p) {
    // Skips Lit and adds the glint straight to the grey, so the sum needs a cap at 1.
    return Grey(std::min(1.f, 0.66f + 0.3f * p.diffuse + p.glint));
}

Colour Tangerine(const Point& p) {
    return Lit(Colour::Hex(0xFF8A26), p);
}

Colour Mint(const Point& p) {
    Colour base = Colour::Lerp(Colour::Hex(0x34D79A), Colour::Hex(0xC6FFE6),
                               sdf::SmoothStep(0.55f, 0.95f, p.diffuse) * 0.7f);
    return Lit(base, p);
}

Colour Bumblebee(const Point& p) {
    // Bands across a tilted axis of the sphere, so they curve with it.
    float u = p.nx * 0.5f + p.ny * 0.8f - p.nz * 0.33f;
    // Each band is 0.28 wide, centred on u = 0.32 and u = -0.3. The middle of the ball has u =
    // -0.33 and so lies in the second one.
    float band = std::max(Inside(std::abs(u - 0.32f) - 0.14f), Inside(std::abs(u + 0.3f) - 0.14f));
    return Lit(Colour::Lerp(Colour::Hex(0xFFCC2E), Colour::Hex(0x241C16), band), p);
}

Colour SkyBand(const Point& p) {
    float v = p.ny * 0.9f - p.nx * 0.42f;
    float band = Inside(std::abs(v) - 0.2f);
    return Lit(Colour::Lerp(Colour::Hex(0x2C7DFF), Colour::Hex(0xF4F8FF), band), p);
}

Colour Watermelon(const Point& p) {
    Colour flesh = Colour::Hex(0xFF4C68);
    // The radius is subtracted here, so Inside covers what lies beyond 0.72. The green then covers
    // everything beyond 0.81, leaving a pale ring between the two; swapping the layers would lose
    // the green.
    Colour c = Colour::Lerp(flesh, Colour::Hex(0xC6F7B0), Inside(0.72f - p.r));
    c = Colour::Lerp(c, Colour::Hex(0x2E9B45), Inside(0.81f - p.r));
    for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3 + 0.3f;
        float sx = p.nx - std::cos(a) * 0.42f, sy = p.ny - std::sin(a) * 0.42f;
        // Stretching x by 1.4 before measuring makes the seed narrower than it is tall.
        c = Colour::Lerp(c, Colour::Hex(0x2A1A1E), Inside(std::hypot(sx * 1.4f, sy) - 0.075f));
    }
    return Lit(c, p);
}

Colour EightBall(const Point& p) {
    float dx = p.nx + 0.1f, dy = p.ny + 0.14f;
    Colour c = Colour::Lerp(Colour::Hex(0x17181F), Colour::Hex(0xF6F6F0),
                            Inside(std::hypot(dx, dy) - 0.4f));
    // The eight: two rings, one over the other.
    float upper = sdf::Stroke(std::hypot(dx, dy + 0.1f) - 0.08f, 0.035f);
    // The rings' centre lines come within 0.03 of each other, less than the stroke of 0.035, so
    // they join into one figure.
    float lower = sdf::Stroke(std::hypot(dx, dy - 0.11f) - 0.1f, 0.035f);
    c = Colour::Lerp(c, Colour::Hex(0x17181F), Inside(std::min(upper, lower)));
    return RimLight(Lit(c, p, 1.2f, 0.7f), p, Colour::Hex(0x8C9BD8), 0.55f);
}

Colour NeonRing(const Point& p) {
    Colour c = Lit(Colour::Hex(0x1A1D3C), p, 0.6f);
    float ring = std::exp(-std::pow((p.r - 0.78f) / 0.1f, 2.f));
    // Ring and core are laid on after Lit, so they glow evenly instead of darkening away from the
    // light.
    c = Colour::Lerp(c, Colour::Hex(0x3CF4FF), std::min(1.f, ring * 1.3f));
    float core = std::exp(-std::pow(p.r / 0.2f, 2.f));
    return Colour::Lerp(c, Colour::Hex(0xFF5BDA), core);
}

Colour Ember(const Point& p) {
    static const std::array<Colour, 4> heat = {Colour::Hex(0xFFF6C4), Colour::Hex(0xFFC23A),
                                               Colour::Hex(0xFF621C), Colour::Hex(0xB01C12)};
    Colour c = Gradient(heat, p.r);
    // The sine crosses zero ten times round the ball, giving ten veins that twist with the radius.
    // The factor on the angle must stay whole, or a seam shows on the left, where atan2 jumps from
    // pi to -pi.
    float vein = Inside(std::abs(std::sin(p.angle * 5 + p.r * 9)) * 0.25f - 0.03f);
    c = Colour::Lerp(c, Colour::Hex(0x5A0E08), vein * sdf::SmoothStep(0.35f, 0.6f, p.r) * 0.7f);
    return Lit(c, p, 0.5f, 0.88f);
}

Colour Frost(const Point& p) {
    Colour c = Colour::Lerp(Colour::Hex(0xD2EEFF), Colour::Hex(0x3C98E0), std::pow(p.r, 1.5f));
    float flake = 1e9f;
    for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3 + kPi / 6;
        float ca = std::cos(a), sa = std::sin(a);
        // The arms and their side twigs are gathered into one distance, so the flake is painted
        // once and overlaps leave no marks. Turning by kPi / 6 makes one arm point straight up.
        flake = std::min(flake, sdf::Segment(p.nx, p.ny, 0, 0, ca * 0.62f, sa * 0.62f, 0.045f));
        for (float side : {-1.f, 1.f}) {
            float b = a + side * 0.7f;
            float bx = ca * 0.36f, by = sa * 0.36f;
            flake = std::min(flake, sdf::Segment(p.nx, p.ny, bx, by, bx + std::cos(b) * 0.2f,
                                                 by + std::sin(b) * 0.2f, 0.035f));
        }
    }
    c = Colour::Lerp(c, Colour::White(), Inside(flake));
    return Lit(c, p, 1, 0.74f);
}

Colour Planet(const Point& p) {
    float bands = 0.5f + 0.5f * std::sin(p.ny * 11 + p.nx * 2);
    Colour c = Colour::Lerp(Colour::Hex(0x5B38D6), Colour::Hex(0x9A7BFF), bands * 0.6f);
    // A ring seen from a little above, tilted.
    float u = p.nx * 0.94f + p.ny * 0.34f, v = p.ny * 0.94f - p.nx * 0.34f;
    // Stretching v by 3.4 turns the circle into a flat ellipse, 0.88 by about 0.26, and thins the
    // line where it crosses the front.
    float ring = Inside(sdf::Stroke(std::hypot(u, v * 3.4f) - 0.88f, 0.07f));
    c = Colour::Lerp(c, Colour::Hex(0xFFE2B8), ring);
    return RimLight(Lit(c, p), p, Colour::Hex(0xC9B8FF), 0.35f);
}

Colour Prism(const Point& p) {
    Colour hue = Hue(p.angle / (2 * kPi) + 0.5f);
    // Only 35% of the hue shows in the middle, which softens the point where all hues meet; from
    // about r = 0.71 outwards it is 95%.
    Colour c = Colour::Lerp(Colour::White(), hue, 0.35f + 0.6f * std::min(1.f, p.r * 1.4f));
    return Lit(c, p);
}

Colour Galaxy(const Point& p) {
    Colour c = Colour::Lerp(Colour::Hex(0x4A2A9C), Colour::Hex(0x170B38), p.r);
    // The factor 2 on the angle gives two arms and, being whole, no seam; the radius term winds
    // them up. The fourth power below narrows them.
    float arm = 0.5f + 0.5f * std::cos(2 * p.angle - 7 * p.r);
    c = Colour::Lerp(c, Colour::Hex(0xB58CFF), std::pow(arm, 4.f) * (1 - p.r) * 1.2f);
    c = Colour::Lerp(c, Colour::Hex(0xFFD0F6), std::exp(-std::pow(p.r / 0.2f, 2.f)));
    // Star specks at fixed spots.
    uint32_t seed = 0x2545F491u;
    // The fixed seed puts the stars in the same places on each run. Every star takes two draws,
    // angle then distance, so changing their order moves the stars. The upper 24 bits fit a float
    // exactly and give 0 up to just under 1, which places stars 0.25 to 0.9 from the middle.
    for (int i = 0; i < 12; ++i) {
        seed = seed * 1664525u + 1013904223u;
        float sa = (seed >> 8) / float(1u << 24) * 2 * kPi;
        seed = seed * 1664525u + 1013904223u;
        float sr = 0.25f + (seed >> 8) / float(1u << 24) * 0.65f;
        float d = std::hypot(p.nx - std::cos(sa) * sr, p.ny - std::sin(sa) * sr);
        c = Colour::Lerp(c, Colour::White(), Inside(d - 0.028f));
    }
    return RimLight(Lit(c, p, 0.8f, 0.75f), p, Colour::Hex(0xC7A8FF), 0.5f);
}

Colour GoldRush(const Point& p) {
    static const std::array<Colour, 5> metal = {Colour::Hex(0xFFF4BD), Colour::Hex(0xF7C948),
                                                Colour::Hex(0xA8720C), Colour::Hex(0xE8B53A),
                                                Colour::Hex(0xFFE9A0)};
    // The mirror picks up bright and dark bands of the room around it.
    float reflect = 0.5f + 0.5f * std::sin((p.ny * 0.8f + p.nx * 0.25f - p.nz * 0.5f) * 4.2f);
    Colour c = Gradient(metal, reflect);
    float sx = p.nx - 0.34f, sy = p.ny + 0.34f;
    // Two thin diamonds, one upright and one lying flat, joined by the minimum into a four-pointed
    // star reaching 0.14 each way.
    float sparkle = std::min(std::abs(sx) * 6 + std::abs(sy), std::abs(sy) * 6 + std::abs(sx));
    c = Colour::Lerp(c, Colour::White(), Inside(sparkle - 0.14f));
    return Lit(c, p, 1.4f, 0.7f);
}

std::shared_ptr<const engine::Image> MakeSkin(Skin skin) {
    switch (skin) {
        case Skin::Pearl:
            return Sphere(Pearl);
        case Skin::Tangerine:
            return Sphere(Tangerine);
        case Skin::Mint:
            return Sphere(Mint);
        case Skin::Bumblebee:
            return Sphere(Bumblebee);
        case Skin::SkyBand:
            return Sphere(SkyBand);
        case Skin::Watermelon:
            return Sphere(Watermelon);
        case Skin::EightBall:
            return Sphere(EightBall);
        case Skin::NeonRing:
            return Sphere(NeonRing);
        case Skin::Ember:
            return Sphere(Ember);
        case Skin::Frost:
            return Sphere(Frost);
        case Skin::Planet:
            return Sphere(Planet);
        case Skin::Prism:
            return Sphere(Prism);
        case Skin::Galaxy:
            return Sphere(Galaxy);
        case Skin::GoldRush:
            return Sphere(GoldRush);
    }
    // Reached only by a value outside the enum; a skin without a case of its own would also end
    // here and look like the starting ball.
    return Sphere(Pearl);
}

std::shared_ptr<const engine::Image> MakeLock() {
    Raster r(kSize, kSize);
    r.Fill([](float x, float y) { return sdf::Circle(x, y, kRadius); },
           Colour::Hex(0x080A18, 0.5f));
    // The padlock, a third of the ball wide: a body with a keyhole under a shackle.
    auto body = [](float x, float y) { return sdf::RoundedBox(x, y - 10, 20, 15, 4); };
    auto shackle = [](float x, float y) {
        float arc = sdf::Stroke(sdf::Circle(x, y + 5, 11.5f), 4);
        float legs = std::min(sdf::Segment(x, y, -11.5f, -5, -11.5f, 2, 4),
                              sdf::Segment(x, y, 11.5f, -5, 11.5f, 2, 4));
        // y + 5 is negative above y = -5, so the intersection keeps the upper half of the ring.
        // The legs carry its ends down to y = 2, below the body's top edge, so no gap shows.
        return std::min(sdf::Intersect(arc, y + 5), legs);
    };
    Colour metal = Colour::Hex(0xF2F4FF, 0.95f);
    r.Fill(shackle, metal);
    r.Fill(body, metal);
    r.Fill(
        [](float x, float y) {
            return std::min(sdf::Circle(x, y - 7, 4), sdf::Segment(x, y, 0, 7, 0, 16, 2));
        },
        Colour::Hex(0x080A18, 0.9f));
    return r.ToImage();
}

}  // namespace

engine::Sprite BallSkin(Skin skin) {
    // The first call for any skin draws all of them, so its cost falls at that moment; later calls
    // only share the images.
    static const auto images = [] {
        std::array<std::shared_ptr<const engine::Image>, kSkinCount> made;
        for (int i = 0; i < kSkinCount; ++i) made[i] = MakeSkin(static_cast<Skin>(i));
        return made;
    }();
    int i = static_cast<int>(skin);
    // An index out of range, such as one from a stored choice, falls back to the first skin
    // instead of reading outside the array.
    return {images[i >= 0 && i < kSkinCount ? i : 0]};
}

engine::Sprite SkinLock() {
    static const auto image = MakeLock();
    return {image};
}

}  // namespace art
