// Plain value types of the screen layout: an axis-aligned rectangle and a 2D affine map, both in
// canvas units with y pointing up (the way anchors and the pointer count).
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Vector.h"

namespace engine {

struct UIRectArea {
    float x = 0, y = 0;  // the bottom-left corner
    float width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const UIRectArea&) const = default;
};

// Maps a point p to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector Apply(Vector p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2D operator*(const Affine2D& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    // False (and `out` untouched) when the map squashes everything flat, as a zero scale does.
    bool Invert(Affine2D& out) const {
        float det = determinant();
        if (!(std::abs(det) > 1e-12f)) return false;
        float i = 1 / det;
        out = {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
        return true;
    }
    // How much the map stretches the y axis (text height follows it).
    float yScale() const { return std::sqrt(c * c + d * d); }

    static Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Affine2D Rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.f;
        float co = std::cos(r), si = std::sin(r);
        return {co, si, -si, co, 0, 0};
    }
};

}  // namespace engine
