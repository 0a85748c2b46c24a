// Base of what a canvas draws (UIImage, UIText). Opacity model: `alpha` is the element's
// renderer opacity; it fades this graphic and every graphic below it in the hierarchy, so the
// drawn alpha is colour.a times the alphas of this and each ancestor graphic up to the canvas.
// Keep one graphic per scene object; children of an element draw after (over) it.
#pragma once

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCopied.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class UIBatch;

class UIGraphic : public Component {
public:
    Colour colour = Colour::White();
    float alpha = 1;  // renderer opacity, 0..1

    // alpha times the alphas of the graphics on every ancestor up to the canvas.
    float effectiveAlpha() const;

    // A tint on top of colour for state feedback (a pressed button darkens); not copied.
    void SetStateTint(Colour tint) { *stateTint_ = tint; }
    Colour stateTint() const { return *stateTint_; }

    // Draws into `batch`: `rect` is the element's own rect, `toCanvas` maps it to canvas units,
    // `opacity` is the inherited alpha of the ancestors times this graphic's alpha.
    virtual void DrawUI(UIBatch& batch, const UIRectArea& rect, const Affine2D& toCanvas,
                        float opacity) const = 0;

protected:
    // colour × state tint, with the alpha multiplied by `opacity`.
    Colour DrawColour(float opacity) const;

private:
    NotCopied<Colour> stateTint_;  // white
};

}  // namespace engine
