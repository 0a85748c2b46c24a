/*
 * Paints coloured triangles on the CPU into a buffer of ARGB words. Paint wipes what the previous
 * call touched, works out the box around the new triangles, blends them in order through Triangle,
 * and finally has Unpremultiply convert that box to straight alpha. The returned box tells the
 * caller which part to upload and is remembered as the part to wipe next time.
 */
#include "engine/backend/sdl/SoftTriangleLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A quantity over the triangle as a plane: value = at + dx * x + dy * y.
struct Plane {
    float at, dx, dy;
    float operator()(float x, float y) const { return at + dx * x + dy * y; }
};

// Finds the plane through three corner values. `inverseArea` is one over twice the signed area, so
// either winding gives the same result. With values 0, 1, 0 at (0,0), (10,0), (0,10) it is 0.01,
// giving dx = 0.1 and dy = 0.
Plane Fit(float x0, float y0, float v0, float x1, float y1, float v1, float x2, float y2, float v2,
          float inverseArea) {
    float dx = ((v1 - v0) * (y2 - y0) - (v2 - v0) * (y1 - y0)) * inverseArea;
    float dy = ((v2 - v0) * (x1 - x0) - (v1 - v0) * (x2 - x0)) * inverseArea;
    return {v0 - dx * x0 - dy * y0, dx, dy};
}

}  // namespace

SoftTriangleLayer::Box SoftTriangleLayer::Paint(const std::vector<PaintVertex>& vertices, int width,
                                                int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        dirty_ = {};
    }
    // Only the last box is cleared, which is far cheaper than the whole layer for small batches.
    // It must therefore cover every pixel written, or old ones would show up again.
    for (int y = dirty_.y; y < dirty_.y + dirty_.h; ++y)
        std::fill_n(pixels_.data() + static_cast<size_t>(y) * width_ + dirty_.x, dirty_.w, 0u);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    const size_t count = vertices.size() - vertices.size() % 3;
    for (size_t i = 0; i < count; ++i) {
        minX = std::min(minX, vertices[i].x);
        maxX = std::max(maxX, vertices[i].x);
        minY = std::min(minY, vertices[i].y);
        maxY = std::max(maxY, vertices[i].y);
    }
    Box box;
    box.x = std::clamp(static_cast<int>(std::floor(minX)), 0, width);
    box.y = std::clamp(static_cast<int>(std::floor(minY)), 0, height);
    // The right and bottom ends are exclusive, with a pixel to spare: x from 2.3 to 5.2 gives a
    // box from 2 to 7, so w is 5.
    box.w = std::clamp(static_cast<int>(std::ceil(maxX)) + 1, 0, width) - box.x;
    box.h = std::clamp(static_cast<int>(std::ceil(maxY)) + 1, 0, height) - box.y;
    // A batch wholly off the layer gets the empty box, so testing `w` alone is enough.
    if (box.w <= 0 || box.h <= 0) box = {};
    dirty_ = box;
    if (box.w == 0) return box;
    for (size_t i = 0; i < count; i += 3) Triangle(vertices[i], vertices[i + 1], vertices[i + 2]);
    // Must wait until the last triangle is in, because blending expects premultiplied pixels
    // underneath.
    Unpremultiply(box);
    return box;
}

// "Over" on premultiplied colour, two channels at a time in one word: no division per blend.
// The layer is turned back into the straight alpha SDL blends with once, when the triangles are
// in (Unpremultiply). `r`, `g`, `b`, `a` are 0..255 in 16.16 fixed point.
static inline void BlendFixed(uint32_t& pixel, int32_t r, int32_t g, int32_t b, int32_t a) {
    auto byte = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v >> 16, 0, 255)); };
    uint32_t alpha = byte(a);
    if (alpha == 0) return;
    // Stretching to 256 makes the shift by 8 exact at the top: 255 becomes 256 and keeps nothing
    // of the old pixel, while 127 stays 127.
    alpha += alpha >> 7;  // 0..256
    const uint32_t keep = 256 - alpha;
    // Red and blue each have 16 bits of room, and 255 * 256 still fits, so one product handles
    // both. The mask removes the fraction that red leaves above blue.
    const uint32_t srcRB = ((byte(r) << 16 | byte(b)) * alpha >> 8) & 0x00FF00FFu;
    // Alpha goes in as 0xFF, so scaling it gives the coverage itself. The two weights add up to
    // 256, so the sums below cannot exceed 255 and carry into the next channel.
    const uint32_t srcAG = ((0xFFu << 16 | byte(g)) * alpha >> 8) & 0x00FF00FFu;
    const uint32_t dstRB = ((pixel & 0x00FF00FFu) * keep >> 8) & 0x00FF00FFu;
    const uint32_t dstAG = (((pixel >> 8) & 0x00FF00FFu) * keep >> 8) & 0x00FF00FFu;
    pixel = (srcAG + dstAG) << 8 | (srcRB + dstRB);
}

void SoftTriangleLayer::Unpremultiply(const Box& box) {
    static const auto up = [] {
        std::array<uint32_t, 256> t{};
        // 255 / alpha in 16.16 fixed point, built once to save a division per pixel. For alpha 128
        // it is 130560, so a stored 64 becomes (64 * 130560 + 0x8000) >> 16 = 128. Even 255 times
        // the largest entry fits in 32 bits.
        for (uint32_t alpha = 1; alpha < 256; ++alpha) t[alpha] = (255u << 16) / alpha;
        return t;
    }();
    for (int y = box.y; y < box.y + box.h; ++y) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        for (int x = box.x; x < box.x + box.w; ++x) {
            const uint32_t p = row[x], alpha = p >> 24;
            // Clear and fully opaque pixels are the same in both forms.
            if (alpha == 0 || alpha == 255) continue;
            const uint32_t k = up[alpha];
            auto channel = [&](int shift) {
                const uint32_t v = (((p >> shift) & 0xFF) * k + 0x8000) >> 16;
                // The limit keeps a channel from spilling into its neighbour.
                return (v > 255 ? 255u : v) << shift;
            };
            row[x] = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

// Pixels whose centres lie inside the triangle, row by row.
void SoftTriangleLayer::Triangle(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // A triangle with practically no area covers nothing and would make the division below blow
    // up.
    if (std::abs(area) < 1e-6f) return;
    const float inv = 1 / area;
    auto fit = [&](float va, float vb, float vc) {
        return Fit(a.x, a.y, va, b.x, b.y, vb, c.x, c.y, vc, inv);
    };
    const Plane r = fit(a.colour.r, b.colour.r, c.colour.r);
    const Plane g = fit(a.colour.g, b.colour.g, c.colour.g);
    const Plane bl = fit(a.colour.b, b.colour.b, c.colour.b);
    const Plane al = fit(a.colour.a, b.colour.a, c.colour.a);
    // Top to bottom: the long edge from the first to the last on one side, the two short
    // ones on the other, each walked a row at a time.
    const PaintVertex* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, [](const PaintVertex* p, const PaintVertex* q) { return p->y < q->y; });
    auto slope = [](const PaintVertex& p, const PaintVertex& q) {
        // A flat edge has no usable slope; 0 will do, because such an edge spans no rows.
        return q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0.f;
    };
    const float longSlope = slope(*v[0], *v[2]);
    // The first pixel whose centre is at or past `p`; off the layer it only needs to stay off.
    auto firstRow = [](float p) { return p < 0 ? -1 : static_cast<int>(p + 0.5f); };
    constexpr float kFixed = 255.f * 65536.f;
    // The range is a little wider than 0..1 because a plane can overshoot at the edges; BlendFixed
    // clamps the final byte. At 1.5 the value is about 25 million, well inside int32_t.
    auto fixed = [](float v) { return static_cast<int32_t>(std::clamp(v, -0.5f, 1.5f) * kFixed); };
    const int32_t dr = static_cast<int32_t>(r.dx * kFixed),
                  dg = static_cast<int32_t>(g.dx * kFixed),
                  db = static_cast<int32_t>(bl.dx * kFixed),
                  da = static_cast<int32_t>(al.dx * kFixed);
    const bool oneColour = dr == 0 && dg == 0 && db == 0;  // a trail: only its alpha runs
    // The first half runs from the top corner to the middle one, the second from there to the
    // bottom.
    for (int half = 0; half < 2; ++half) {
        const PaintVertex& from = *v[half];
        const PaintVertex& to = *v[half + 1];
        const float shortSlope = slope(from, to);
        const int top = std::max(0, firstRow(from.y));
        const int bottom = std::min(height_, firstRow(to.y));
        for (int y = top; y < bottom; ++y) {
            const float cy = static_cast<float>(y) + 0.5f;
            // Both edges are computed afresh for each row at its centre, so no error builds up
            // down the triangle.
            const float xl = v[0]->x + (cy - v[0]->y) * longSlope;
            const float xs = from.x + (cy - from.y) * shortSlope;
            // The middle corner may lie on either side of the long edge, so min and max decide
            // which is left.
            const int x0 = std::max(0, firstRow(std::min(xl, xs)));
            const int x1 = std::min(width_, firstRow(std::max(xl, xs)));
            if (x0 >= x1) continue;
            uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
            const float cx = static_cast<float>(x0) + 0.5f;
            // Exact values at the row's first pixel; along the row only the fixed-point steps are
            // added.
            int32_t vr = fixed(r(cx, cy)), vg = fixed(g(cx, cy)), vb = fixed(bl(cx, cy)),
                    va = fixed(al(cx, cy));
            if (oneColour) {
                for (int x = x0; x < x1; ++x, va += da) BlendFixed(row[x], vr, vg, vb, va);
                continue;
            }
            for (int x = x0; x < x1; ++x) {
                BlendFixed(row[x], vr, vg, vb, va);
                vr += dr;
                vg += dg;
                vb += db;
                va += da;
            }
        }
    }
}

}  // namespace engine
