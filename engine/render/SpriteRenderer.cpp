/*
 * Works out the four world corners of the sprite's quad, which both the bounds and the drawing
 * use, so the box matches the quad that is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/RenderBatch.h"

namespace engine {

void SpriteRenderer::WorldCorners(Vector (&corners)[4]) const {
    const Transform& t = transform();
    Vector centre = t.position();
    Vector scale = t.lossyScale();
    float rotation = t.rotation();
    float hx = size.x * scale.x * 0.5f;
    float hy = size.y * scale.y * 0.5f;
    const Vector local[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    for (int i = 0; i < 4; ++i) {
        Vector p = rotation == 0 ? local[i] : RotateZ(local[i], rotation);
        corners[i] = {centre.x + p.x, centre.y + p.y, centre.z};
    }
}

Bounds SpriteRenderer::bounds() const {
    Vector c[4];
    WorldCorners(c);
    // Starts from a corner, as a box at zero would pull in the world origin; a unit square turned
    // 45 degrees gives sides of about 1.41.
    Bounds b{c[0], c[0]};
    for (const Vector& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), p.z};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), p.z};
    }
    return b;
}

void SpriteRenderer::Draw(RenderBatch& batch) const {
    if (colour.a <= 0) return;
    Vector corners[4];
    WorldCorners(corners);
    batch.Quad(sprite.image.get(), corners, colour);
}

}  // namespace engine
