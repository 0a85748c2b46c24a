/*
 * Combines a graphic's own fade with those above it, and multiplies colour, tint and opacity into
 * the drawn colour.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float UIGraphic::effectiveAlpha() const {
    float a = alpha;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const SceneObject& o = t->object();
        if (const UIGraphic* g = o.GetComponent<UIGraphic>(); g && g->enabled()) a *= g->alpha;
        // The canvas object's own graphic still fades, since the break follows the multiply.
        if (o.GetComponent<Canvas>()) break;
    }
    return a;
}

Colour UIGraphic::DrawColour(float opacity) const {
    Colour c = colour * *stateTint_;
    c.a *= opacity;
    return c;
}

}  // namespace engine
