// Draws a sprite as a quad: `size` world units at scale 1, times the object's world scale,
// turned by its world rotation, centred on its world position, tinted by `colour`.
#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    ZINTRA_COMPONENT(SpriteRenderer)

    Sprite sprite;
    Colour colour = Colour::White();  // multiplies the image; the fill when there is none
    Vector size{1, 1};

    // The world box around the drawn quad.
    Bounds bounds() const;

    void Draw(RenderBatch& batch) const override;

private:
    // Top-left, top-right, bottom-right, bottom-left of the picture, in the world.
    void WorldCorners(Vector (&corners)[4]) const;
};

}  // namespace engine
