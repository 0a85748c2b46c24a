/*
 * Draws the rect as a single tinted quad.
 */
#include "engine/ui/UIImage.h"

#include "engine/ui/UIBatch.h"

namespace engine {

void UIImage::DrawUI(UIBatch& batch, const UIRectArea& r, const Affine2D& toCanvas,
                     float opacity) const {
    Colour c = DrawColour(opacity);
    if (c.a <= 0 || r.width == 0 || r.height == 0) return;
    // Each corner is mapped on its own, so rotation and uneven scale carry through; the order
    // circles the rect from x, y.
    const Vector corners[4] = {toCanvas.Apply({r.x, r.y}), toCanvas.Apply({r.xMax(), r.y}),
                               toCanvas.Apply({r.xMax(), r.yMax()}),
                               toCanvas.Apply({r.x, r.yMax()})};
    batch.Quad(sprite.image.get(), corners, c);
}

}  // namespace engine
