#include "game/art/PickupIcons.h"

#include <array>
#include <cmath>

#include "game/art/Palette.h"
#include "game/art/Raster.h"
#include "game/art/Sdf.h"

namespace art {
namespace {

using engine::Colour;

constexpr Colour kSymbol = Colour::Hex(0xFBFAFF);

// Badge: a disc filled with a dusk of the pickup's colour, a ring of the colour itself that is
// lighter on top, and a faint halo outside so it lifts off the field.
void PaintBadge(Raster& r, Colour colour) {
    const Colour fill = Colour::Lerp(palette::kBackground, colour, 0.28f);
    r.Blend([colour](float x, float y) {
        float d = std::hypot(x, y);
        float t = std::clamp((63.5f - d) / 4.f, 0.f, 1.f);
        return colour.WithAlpha(d > 59 ? 0.35f * t : 0.f);
    });
    r.Fill([](float x, float y) { return sdf::Circle(x, y, 59); },
           [fill](float, float y) {
               // Slightly lighter in the upper half, as if lit from above.
               return Colour::Lerp(fill, fill * Colour(1.25f, 1.25f, 1.25f), -y / 59);
           });
    r.Fill([](float x, float y) { return sdf::Stroke(sdf::Circle(x, y, 54), 5); },
           [colour](float, float y) {
               return Colour::Lerp(colour, Colour::White(), std::max(0.f, -y / 54) * 0.35f);
           });
}

// A flat disc lit with a small glint, the symbol for a ball.
void PaintBall(Raster& r, float cx, float cy, float radius, Colour colour) {
    r.Fill([=](float x, float y) { return sdf::Circle(x - cx, y - cy, radius); },
           [=](float x, float y) {
               float gx = (x - cx) / radius + 0.38f, gy = (y - cy) / radius + 0.4f;
               float shade = 0.86f + 0.14f * std::exp(-(gx * gx + gy * gy) / 0.12f);
               return colour * Colour(shade, shade, shade);
           });
}

void PaintAddBall(Raster& r, Colour colour) {
    PaintBall(r, -9, 8, 20, kSymbol);
    auto plus = [](float x, float y) {
        x -= 20, y += 20;
        return std::min(sdf::RoundedBox(x, y, 13, 4, 2), sdf::RoundedBox(x, y, 4, 13, 2));
    };
    // A dark moat around the plus keeps it apart from the ball it overlaps.
    r.Fill([&](float x, float y) { return plus(x, y) - 4; },
           Colour::Lerp(palette::kBackground, colour, 0.28f));
    r.Fill(plus, colour * Colour(1.1f, 1.1f, 1.1f));
}

void PaintHeavyBall(Raster& r, Colour colour) {
    const Colour flameOuter = colour;
    const Colour flameInner = Colour::Lerp(colour, Colour::Hex(0xFFE07A), 0.8f);
    // The flame streams up and to the left behind a ball that falls hard, like a comet.
    auto flame = [](float x, float y, float grow) {
        float body = sdf::Circle(x - 6, y - 10, 24 + grow);
        float tongue1 = sdf::Triangle(x, y, -16, 0, 8, -12, -34, -36) - grow;
        float tongue2 = sdf::Triangle(x, y, -6, -10, 20, -8, -8, -46) - grow;
        float tongue3 = sdf::Triangle(x, y, -16, 24, -14, -2, -46, -8) - grow;
        return sdf::SmoothUnion(
            body, sdf::SmoothUnion(tongue1, sdf::SmoothUnion(tongue2, tongue3, 6), 6), 8);
    };
    r.Fill([&](float x, float y) { return flame(x, y, 4); }, flameOuter);
    r.Fill([&](float x, float y) { return flame(x, y, -1); }, flameInner);
    PaintBall(r, 6, 10, 24, kSymbol);
}

void PaintCurrency(Raster& r, Colour colour) {
    const Colour face = Colour::Lerp(colour, Colour::White(), 0.35f);
    r.Fill([](float x, float y) { return sdf::Circle(x, y, 33); }, face);
    r.Fill([](float x, float y) { return sdf::Stroke(sdf::Circle(x, y, 27), 1.5f); },
           colour * Colour(0.8f, 0.8f, 0.8f));
    r.Fill([](float x, float y) { return sdf::Star(x, y + 1, 19, 8.5f) + 0.5f; },
           colour * Colour(0.72f, 0.72f, 0.72f));
    // A glint across the coin's upper left.
    r.Fill(
        [](float x, float y) {
            return sdf::Intersect(sdf::Stroke(sdf::Circle(x, y, 30), 1.6f), x + y + 14);
        },
        Colour::White().WithAlpha(0.8f));
}

void PaintBiggerStopper(Raster& r, Colour colour) {
    (void)colour;
    r.Fill([](float x, float y) { return sdf::RoundedBox(x, y, 17, 7, 7); }, kSymbol);
    for (float side : {-1.f, 1.f}) {
        r.Fill(
            [side](float x, float y) {
                x *= side;
                return sdf::Triangle(x, y, 24, -14, 24, 14, 42, 0) - 2;
            },
            kSymbol);
    }
}

void PaintBlocker(Raster& r, Colour colour) {
    // A heater shield: a flat top, sides curving in to a point. The sides are two large
    // circles, so an inset copy is the same shape smaller.
    auto shield = [](float x, float y, float inset) {
        float left = sdf::Circle(x + 40.5f, y + 20, 67.5f);
        float right = sdf::Circle(x - 40.5f, y + 20, 67.5f);
        float top = -(y + 30);
        return sdf::Intersect(sdf::Intersect(left, right), top) + inset;
    };
    auto rounded = [&](float x, float y, float inset) {
        // Blunt the corners by growing a shrunk shield.
        return shield(x, y, inset + 3) - 3;
    };
    r.Fill([&](float x, float y) { return rounded(x, y, 0); }, kSymbol);
    // The inner field split down the middle, one half in the pickup's colour.
    r.Fill([&](float x, float y) { return sdf::Intersect(rounded(x, y, 7), -x); }, colour);
    r.Fill([&](float x, float y) { return sdf::Stroke(rounded(x, y, 7), 1.5f); }, colour);
}

void PaintShooter(Raster& r, Colour colour) {
    // Three balls in a rising triangle, each trailing a tapering streak.
    struct BallAt {
        float x, y;
    };
    constexpr BallAt kBalls[] = {{0, -20}, {-18, 10}, {18, 10}};
    constexpr float kRadius = 12, kStreak = 24;
    for (const BallAt& b : kBalls) {
        r.Fill(
            [b](float x, float y) {
                return sdf::Triangle(x, y, b.x - 11, b.y, b.x + 11, b.y, b.x,
                                     b.y + kRadius + kStreak);
            },
            [b, colour](float, float y) {
                float t = std::clamp((y - b.y) / (kRadius + kStreak), 0.f, 1.f);
                return colour.WithAlpha(0.95f * (1 - t));
            });
    }
    for (const BallAt& b : kBalls) PaintBall(r, b.x, b.y, kRadius, kSymbol);
}

using PaintSymbol = void (*)(Raster&, Colour);

struct Entry {
    Colour colour;
    PaintSymbol paint;
};

constexpr std::array<Entry, kPickupCount> kEntries{{
    {palette::kPickupAddBall, PaintAddBall},
    {palette::kPickupHeavy, PaintHeavyBall},
    {palette::kPickupCurrency, PaintCurrency},
    {palette::kPickupBiggerStopper, PaintBiggerStopper},
    {palette::kPickupBlocker, PaintBlocker},
    {palette::kPickupShooter, PaintShooter},
}};

std::shared_ptr<const engine::Image> MakeIcon(const Entry& entry) {
    Raster r(128, 128);
    PaintBadge(r, entry.colour);
    entry.paint(r, entry.colour);
    return r.ToImage();
}

size_t IndexOf(Pickup pickup) {
    size_t i = static_cast<size_t>(pickup);
    return i < kEntries.size() ? i : 0;
}

}  // namespace

engine::Sprite PickupIcon(Pickup pickup) {
    static const auto images = [] {
        std::array<std::shared_ptr<const engine::Image>, kPickupCount> all;
        for (size_t i = 0; i < all.size(); ++i) all[i] = MakeIcon(kEntries[i]);
        return all;
    }();
    return {images[IndexOf(pickup)]};
}

engine::Colour PickupColour(Pickup pickup) {
    return kEntries[IndexOf(pickup)].colour;
}

}  // namespace art
