/*
 * Builds each shape as a list of coloured triangles and gives it to the painter in a single call.
 * Plain shapes pass no image and leave their texture coordinates at zero, while DrawImage spreads
 * the picture's corners over the rectangle. FillRoundRect joins quads and quarter discs from the
 * two helpers.
 */
#include "platform/draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::draw {
namespace {

// Two triangles sharing the diagonal from (x0, y0) to (x1, y1).
void Quad(std::vector<engine::PaintVertex>& out, float x0, float y0, float x1, float y1,
          engine::Colour c) {
    out.insert(out.end(), {{x0, y0, 0, 0, c},
                           {x1, y0, 0, 0, c},
                           {x1, y1, 0, 0, c},
                           {x0, y0, 0, 0, c},
                           {x1, y1, 0, 0, c},
                           {x0, y1, 0, 0, c}});
}

// A quarter disc at (cx, cy) reaching out towards (dx, dy).
void Corner(std::vector<engine::PaintVertex>& out, float cx, float cy, float r, float dx, float dy,
            engine::Colour c) {
    // Large corners (rings, discs) get more steps, so they stay round.
    const int steps = std::clamp(static_cast<int>(r / 6), 6, 32);
    constexpr float kQuarter = 1.5707964f;
    // Each step adds one thin triangle from the centre. A radius of 18 gives 3 steps, raised to 6;
    // 120 gives 20; from 192 up it stays at 32.
    for (int i = 0; i < steps; ++i) {
        float a0 = kQuarter * float(i) / float(steps), a1 = kQuarter * float(i + 1) / float(steps);
        out.insert(out.end(), {{cx, cy, 0, 0, c},
                               {cx + dx * r * std::cos(a0), cy + dy * r * std::sin(a0), 0, 0, c},
                               {cx + dx * r * std::cos(a1), cy + dy * r * std::sin(a1), 0, 0, c}});
    }
}

}  // namespace

void FillRect(engine::Painter& painter, Rect r, engine::Colour colour) {
    std::vector<engine::PaintVertex> v;
    Quad(v, r.x, r.y, r.x + r.w, r.y + r.h, colour);
    painter.DrawTriangles(v, nullptr);
}

void FillRoundRect(engine::Painter& painter, Rect r, float radius, engine::Colour c) {
    // At most half the shorter side, so opposite corners can't overlap; a square at that limit
    // becomes a disc. Width and height must not be negative, as clamp needs its bounds in order.
    float k = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    std::vector<engine::PaintVertex> v;
    // The pieces meet without overlapping, so a translucent colour isn't blended twice. For 100 by
    // 40 with radius 10: a middle of 80 by 40, two sides of 10 by 20 and four corners.
    Quad(v, r.x + k, r.y, r.x + r.w - k, r.y + r.h, c);
    Quad(v, r.x, r.y + k, r.x + k, r.y + r.h - k, c);
    Quad(v, r.x + r.w - k, r.y + k, r.x + r.w, r.y + r.h - k, c);
    Corner(v, r.x + k, r.y + k, k, -1, -1, c);
    Corner(v, r.x + r.w - k, r.y + k, k, 1, -1, c);
    Corner(v, r.x + k, r.y + r.h - k, k, -1, 1, c);
    Corner(v, r.x + r.w - k, r.y + r.h - k, k, 1, 1, c);
    painter.DrawTriangles(v, nullptr);
}

void DrawImage(engine::Painter& painter, Rect r, const engine::Image& image, engine::Colour c) {
    float x1 = r.x + r.w, y1 = r.y + r.h;
    painter.DrawTriangles({{r.x, r.y, 0, 0, c},
                           {x1, r.y, 1, 0, c},
                           {x1, y1, 1, 1, c},
                           {r.x, r.y, 0, 0, c},
                           {x1, y1, 1, 1, c},
                           {r.x, y1, 0, 1, c}},
                          &image);
}

void Veil(engine::Painter& painter, engine::Colour colour) {
    FillRect(painter, {0, 0, float(painter.width()), float(painter.height())}, colour);
}

}  // namespace platform::draw
