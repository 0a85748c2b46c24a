// Signed distances (pixels, negative inside) of the shapes the art is built from, and the
// small blends between them. Shapes are centred on the origin; move them by offsetting the
// point first.
#pragma once

#include <algorithm>
#include <cmath>

namespace art::sdf {

inline float Circle(float x, float y, float radius) {
    return std::hypot(x, y) - radius;
}

// A box of half-size (hw, hh) with corners rounded by `radius`.
inline float RoundedBox(float x, float y, float hw, float hh, float radius) {
    float qx = std::abs(x) - (hw - radius);
    float qy = std::abs(y) - (hh - radius);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    float inside = std::min(std::max(qx, qy), 0.f);
    return outside + inside - radius;
}

// A line from (ax, ay) to (bx, by) with round ends, `radius` thick on each side.
inline float Segment(float x, float y, float ax, float ay, float bx, float by, float radius) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(px - dx * t, py - dy * t) - radius;
}

// Any triangle, corners in either winding order.
inline float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx,
                      float cy) {
    auto edge = [&](float ux, float uy, float vx, float vy, float& side) {
        float ex = vx - ux, ey = vy - uy, wx = x - ux, wy = y - uy;
        float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
        float qx = wx - ex * t, qy = wy - ey * t;
        side = ex * wy - ey * wx;
        return qx * qx + qy * qy;
    };
    float s0, s1, s2;
    float d =
        std::min({edge(ax, ay, bx, by, s0), edge(bx, by, cx, cy, s1), edge(cx, cy, ax, ay, s2)});
    bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

// A five-pointed star, point up; `inner` is the radius of the notches.
inline float Star(float x, float y, float outer, float inner) {
    constexpr float kPi = 3.14159265f;
    float best = 1e9f;
    bool inside = false;
    float px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        float angle = -kPi / 2 + i * kPi / 5;
        float r = i % 2 ? inner : outer;
        px[i] = std::cos(angle) * r;
        py[i] = std::sin(angle) * r;
    }
    for (int i = 0, j = 9; i < 10; j = i++) {
        float ex = px[i] - px[j], ey = py[i] - py[j], wx = x - px[j], wy = y - py[j];
        float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
        best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
        // Even-odd crossing test for the inside.
        if ((py[i] > y) != (py[j] > y) && x < ex * (y - py[j]) / ey + px[j]) inside = !inside;
    }
    return inside ? -best : best;
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
// Union with a fillet of size k between the two shapes.
inline float SmoothUnion(float a, float b, float k) {
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.f, 1.f);
    return b + (a - b) * h - k * h * (1 - h);
}
// The outline of a shape, `half` thick on each side of its edge.
inline float Stroke(float d, float half) {
    return std::abs(d) - half;
}

inline float SmoothStep(float edge0, float edge1, float v) {
    float t = std::clamp((v - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace art::sdf
