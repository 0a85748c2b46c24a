// The layout rectangle of a screen element, placed inside its parent's rectangle (the nearest
// ancestor with a UIRect, or the canvas) by anchors, pivot, position and size, in canvas
// units with y up. The object's Transform supplies localScale (about the pivot) and
// localRotation, so scale effects animate the element and everything under it; its
// localPosition is not used. An object under a canvas without a UIRect takes its parent's rect.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCopied.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class Canvas;

class UIRect : public Component {
public:
    ZINTRA_COMPONENT(UIRect)

    // Corners of the anchor box as fractions (0..1) of the parent rect; equal anchors pin the
    // element to a point, spread anchors stretch it with the parent.
    Vector anchorMin{0.5f, 0.5f};
    Vector anchorMax{0.5f, 0.5f};
    // The point of the element (fractions of its own size) that sits at the anchor point, and
    // that scaling and rotation turn about.
    Vector pivot{0.5f, 0.5f};
    // From the anchor point (the pivot's spot in the anchor box) to the pivot, canvas units.
    Vector anchoredPosition;
    // The size minus the anchor box's size; with pinned anchors, simply the size.
    Vector sizeDelta{100, 100};

    // Stretches over the whole parent rect, `inset` canvas units in from each edge.
    void FillParent(float inset = 0);

    // The element's own rect before scaling: origin at the pivot.
    UIRectArea rect() const;
    // The rect's box in canvas units of the current screen, scales and rotations applied.
    UIRectArea canvasRect() const;
    // The same box in screen pixels, y from the bottom (compare with Input::pointerPosition).
    UIRectArea screenRect() const;
    // True when the point (screen pixels, y from the bottom) falls inside the scaled, turned
    // rect; a rect scaled to zero contains nothing.
    bool ContainsScreenPoint(Vector pixels) const;

    // The canvas this element is laid out on, or null.
    Canvas* canvas() const;

    // Layout against a parent whose own rect is `parentRect` (origin at the parent's pivot):
    // this element's own rect, and the map from its units to the parent's. The drawing and
    // input passes use these as they walk down the hierarchy.
    UIRectArea RectIn(const UIRectArea& parentRect) const;
    Affine2D LocalToParent(const UIRectArea& parentRect) const;
    // Local (pivot-origin) units to canvas units, walking up the parents.
    Affine2D LocalToCanvas(Vector canvasSize) const;

    // An extra scale on top of localScale for visual feedback (a pressed button); not copied.
    void SetStateScale(float scale) { stateScale_->value = scale; }
    float stateScale() const { return stateScale_->value; }

private:
    void LayoutOnScreen(UIRectArea& rect, Affine2D& toCanvas) const;

    struct One {
        float value = 1;
    };
    NotCopied<One> stateScale_;
};

}  // namespace engine
