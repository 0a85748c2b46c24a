/*
 * Places one line of text at a single mapped point in its rect.
 */
#include "engine/ui/UIText.h"

#include "engine/ui/UIBatch.h"

namespace engine {

void UIText::DrawUI(UIBatch& batch, const UIRectArea& r, const Affine2D& toCanvas,
                    float opacity) const {
    Colour c = DrawColour(opacity);
    float height = fontSize * toCanvas.yScale();
    // The negated comparison also rejects a NaN height.
    if (text.empty() || c.a <= 0 || !(height > 0)) return;
    float y = r.y + r.height * 0.5f;
    // The point lies on the edge or centre that the alignment passed below refers to.
    float x = alignment == TextAlign::Left    ? r.x
              : alignment == TextAlign::Right ? r.xMax()
                                              : r.x + r.width * 0.5f;
    batch.Text(text, toCanvas.Apply({x, y}), height, c, alignment, bold);
}

}  // namespace engine
