/*
 * Draws the interface pictures from signed distance functions, which are negative inside a shape
 * and take pixels from the picture's middle, with y running down. Each maker sets up a raster,
 * lays its fills over one another in the order written and turns the result into an image. The
 * public functions hold that result in a function-local static, so the drawing runs once, on the
 * first call, even with several threads calling. The two buttons share one shading routine.
 */
#include "game/art/UiSprites.h"

#include <cmath>

#include "game/art/Raster.h"
#include "game/art/Sdf.h"

namespace art {
namespace {

using engine::Colour;

// A flat face with a lighter top half and a darker lip along the bottom edge, so a tinted
// button reads as raised without looking glossy.
template <class Shape>
void PaintButton(Raster& r, Shape shape, float lip) {
    const float half = r.height() / 2.f;
    r.Fill(shape, [&](float x, float y) {
        float depth = -shape(x, y);
        float lum = 0.9f - 0.08f * (y / half);
        // The lip: the bottom `lip` pixels of the shape are shaded.
        float below = -shape(x, y + lip);
        // The distance is read `lip` pixels further down, so a negative value means the point is
        // that close to the bottom edge. On the wide button, 63 pixels from middle to edge with a
        // lip of 10, the middle column is shaded below y = 53.
        if (below < 0) lum *= 0.72f;
        lum *= 1 - 0.2f * (1 - sdf::SmoothStep(0.f, 1.5f, depth));
        return Grey(std::clamp(lum, 0.f, 1.f));
    });
}

engine::Sprite Make(std::shared_ptr<const engine::Image> image) {
    return engine::Sprite{std::move(image)};
}

std::shared_ptr<const engine::Image> MakeButtonWide() {
    Raster r(384, 128);
    PaintButton(
        r, [](float x, float y) { return sdf::RoundedBox(x, y, 191, 63, 52); }, 10);
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeButtonSquare() {
    Raster r(160, 160);
    PaintButton(
        r, [](float x, float y) { return sdf::RoundedBox(x, y, 79, 79, 40); }, 10);
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakePanel() {
    Raster r(256, 256);
    auto body = [](float x, float y) { return sdf::RoundedBox(x, y, 127, 127, 48); };
    r.Fill(body, Grey(1, 0.92f));
    // Adding 3 to the distance puts the outline three pixels inside the panel's edge.
    r.Fill([&](float x, float y) { return sdf::Stroke(body(x, y) + 3, 1.2f); }, Grey(1, 0.5f));
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakePlay() {
    Raster r(96, 96);
    r.Fill([](float x, float y) { return sdf::Triangle(x, y, -22, -30, -22, 30, 32, 0) - 4; },
           Grey(1));
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeStar() {
    Raster r(96, 96);
    r.Fill([](float x, float y) { return sdf::Star(x, y + 3, 42, 18) - 2; }, Grey(1));
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeShare() {
    Raster r(96, 96);
    // Three dots joined by two lines: the usual share mark.
    const float ax = 24, ay = -26, bx = -24, by = 0, cx = 24, cy = 26;
    r.Fill(
        [&](float x, float y) {
            // The minimum of several distances is their union, so lines and dots are filled as one
            // shape.
            float lines = std::min(sdf::Segment(x, y, ax, ay, bx, by, 4),
                                   sdf::Segment(x, y, bx, by, cx, cy, 4));
            float dots = std::min({sdf::Circle(x - ax, y - ay, 12), sdf::Circle(x - bx, y - by, 12),
                                   sdf::Circle(x - cx, y - cy, 12)});
            return std::min(lines, dots);
        },
        Grey(1));
    return r.ToImage();
}

std::shared_ptr<const engine::Image> MakeCoin() {
    Raster r(96, 96);
    // Largest disc first: each fill covers part of the one before, which leaves a rim 10 pixels
    // wide around the face.
    r.Fill([](float x, float y) { return sdf::Circle(x, y, 44); }, Grey(0.85f));
    r.Fill([](float x, float y) { return sdf::Circle(x, y, 34); }, Grey(1));
    r.Fill([](float x, float y) { return sdf::Star(x, y + 2, 22, 10); }, Grey(0.8f));
    return r.ToImage();
}

// A speaker cone; with sound waves beside it when on, a cross when off.
std::shared_ptr<const engine::Image> MakeSpeaker(bool on) {
    Raster r(96, 96);
    auto cone = [](float x, float y) {
        float box = sdf::RoundedBox(x + 22, y, 8, 10, 2);
        float near = sdf::Triangle(x, y, -13, -10, -13, 10, 6, 26);
        float far = sdf::Triangle(x, y, -13, -10, 6, 26, 6, -26);
        // The box ends at x = -14 and the triangles start at -13; growing all three by half a
        // pixel makes them meet at -13.5. It also covers the diagonal the triangles share, where
        // both distances are zero and a seam could show.
        return std::min({box, near, far}) - 0.5f;
    };
    r.Fill(cone, Grey(1));
    if (on) {
        for (float radius : {16.f, 28.f})
            r.Fill(
                [=](float x, float y) {
                    // The rings are centred on x = 8 and cut at 45 percent of their radius: the
                    // 16-pixel one shows from x = 15.2, the 28-pixel one from 20.6.
                    float ring = sdf::Stroke(sdf::Circle(x - 8, y, radius), 3.2f);
                    // Only the arc in front of the cone.
                    return sdf::Intersect(ring, -(x - 8 - radius * 0.45f));
                },
                Grey(1));
    } else {
        for (float s : {-1.f, 1.f})
            r.Fill([=](float x, float y) { return sdf::Segment(x, y, 18, -13 * s, 40, 13 * s, 4); },
                   Grey(1));
    }
    return r.ToImage();
}

// A finger's drag: two arrows pointing apart with a dot between them. 192x96.
std::shared_ptr<const engine::Image> MakeDragArrows() {
    Raster r(192, 96);
    auto shape = [](float x, float y) {
        // The shaft ends at 62, two pixels past the arrowheads' bases at 60, so no gap opens. The
        // three are filled as one shape because at 0.9 opacity separate fills would come out
        // denser where they overlap.
        float shaft = sdf::RoundedBox(x, y, 62, 5, 5);
        float left = sdf::Triangle(x, y, -92, 0, -60, -26, -60, 26) - 2;
        float right = sdf::Triangle(x, y, 92, 0, 60, -26, 60, 26) - 2;
        return std::min({shaft, left, right});
    };
    r.Fill(shape, Grey(1, 0.9f));
    r.Fill([](float x, float y) { return sdf::Circle(x, y, 16); }, Grey(1));
    return r.ToImage();
}

// The window's icon, in colour: two bricks, a ball and the stopper under them. 64x64.
std::shared_ptr<const engine::Image> MakeAppIcon() {
    Raster r(64, 64);
    // The backdrop goes first, since later fills cover it. Adding to a coordinate moves a shape
    // left or up: x + 12 with a half width of 10 puts the first brick at -22 to -2, four pixels
    // from its neighbour, which starts at 2.
    r.Fill([](float x, float y) { return sdf::RoundedBox(x, y, 31.5f, 31.5f, 12); },
           Colour::Hex(0x151A2E));
    r.Fill([](float x, float y) { return sdf::RoundedBox(x + 12, y + 14, 10, 8, 3); },
           Colour::Hex(0x2FC1B4));
    r.Fill([](float x, float y) { return sdf::RoundedBox(x - 12, y + 14, 10, 8, 3); },
           Colour::Hex(0xF5607F));
    r.Fill([](float x, float y) { return sdf::Circle(x - 3, y - 4, 6); }, Colour::Hex(0xFFFFFF));
    r.Fill([](float x, float y) { return sdf::RoundedBox(x, y - 20, 16, 3.5f, 3.5f); },
           Colour::Hex(0xF3F0FF));
    return r.ToImage();
}

}  // namespace

engine::Sprite UiIconSpeakerOn() {
    static const engine::Sprite sprite = Make(MakeSpeaker(true));
    return sprite;
}
engine::Sprite UiIconSpeakerOff() {
    static const engine::Sprite sprite = Make(MakeSpeaker(false));
    return sprite;
}
engine::Sprite DragArrows() {
    static const engine::Sprite sprite = Make(MakeDragArrows());
    return sprite;
}
std::shared_ptr<const engine::Image> AppIcon() {
    static const auto image = MakeAppIcon();
    return image;
}

engine::Sprite UiButtonWide() {
    static const engine::Sprite sprite = Make(MakeButtonWide());
    return sprite;
}
engine::Sprite UiButtonSquare() {
    static const engine::Sprite sprite = Make(MakeButtonSquare());
    return sprite;
}
engine::Sprite UiPanel() {
    static const engine::Sprite sprite = Make(MakePanel());
    return sprite;
}
engine::Sprite UiIconPlay() {
    static const engine::Sprite sprite = Make(MakePlay());
    return sprite;
}
engine::Sprite UiIconStar() {
    static const engine::Sprite sprite = Make(MakeStar());
    return sprite;
}
engine::Sprite UiIconShare() {
    static const engine::Sprite sprite = Make(MakeShare());
    return sprite;
}
engine::Sprite UiIconCoin() {
    static const engine::Sprite sprite = Make(MakeCoin());
    return sprite;
}

}  // namespace art
