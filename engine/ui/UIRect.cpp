/*
 * Works out where a screen element lies. Layout climbs from the element to its canvas, then
 * composes rects and maps on the way back down, using RectIn and LocalToParent at each level. The
 * public queries feed it the current screen's canvas size and convert the result to a box, to
 * pixels or to a hit test. Nothing is cached, so each query repeats the climb.
 */
#include "engine/ui/UIRect.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The nearest ancestor that lays this element out: one with a UIRect or a Canvas.
SceneObject* LayoutParent(const SceneObject& object) {
    for (Transform* t = object.transform().parent(); t; t = t->parent()) {
        SceneObject& o = t->object();
        if (o.GetComponent<Canvas>() || o.GetComponent<UIRect>()) return &o;
    }
    return nullptr;
}

// Own rect and local-to-canvas map of `object`; a canvas is the root (origin bottom-left).
void Layout(const SceneObject& object, Vector canvasSize, UIRectArea& rect, Affine2D& toCanvas) {
    // Ends the recursion. Tested before UIRect, so a UIRect on the canvas object itself has no
    // effect on this layout.
    if (object.GetComponent<Canvas>()) {
        rect = {0, 0, canvasSize.x, canvasSize.y};
        toCanvas = {};
        return;
    }
    // These defaults stand when no layout parent exists: the whole given size with an identity
    // map.
    UIRectArea parentRect{0, 0, canvasSize.x, canvasSize.y};
    Affine2D parentToCanvas;
    if (SceneObject* parent = LayoutParent(object))
        Layout(*parent, canvasSize, parentRect, parentToCanvas);
    if (const UIRect* own = object.GetComponent<UIRect>()) {
        rect = own->RectIn(parentRect);
        // The right-hand map applies first: own units to the parent's, then the parent's to the
        // canvas.
        toCanvas = parentToCanvas * own->LocalToParent(parentRect);
    } else {
        rect = parentRect;
        toCanvas = parentToCanvas;
    }
}

// The upright box around the mapped corners. All four are needed because a turn can make any of
// them the extreme: a 100 by 100 rect turned 45 degrees gives a box about 141 wide.
UIRectArea BoxOf(const UIRectArea& r, const Affine2D& m) {
    const Vector corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}),
                               m.Apply({r.xMax(), r.yMax()}), m.Apply({r.x, r.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

void UIRect::FillParent(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    // In a parent 400 wide, an inset of 10 gives 400 - 20 = 380, which a pivot of 0.5 centres.
    sizeDelta = {-2 * inset, -2 * inset};
}

UIRectArea UIRect::RectIn(const UIRectArea& parentRect) const {
    float w = (anchorMax.x - anchorMin.x) * parentRect.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * parentRect.height + sizeDelta.y;
    // The origin is the pivot, so a width of 380 with pivot 0.5 spans -190 to 190.
    return {-w * pivot.x, -h * pivot.y, w, h};
}

Affine2D UIRect::LocalToParent(const UIRectArea& parentRect) const {
    // The pivot sits at its own fraction of the anchor box, moved by anchoredPosition.
    float boxX0 = parentRect.x + anchorMin.x * parentRect.width;
    float boxX1 = parentRect.x + anchorMax.x * parentRect.width;
    float boxY0 = parentRect.y + anchorMin.y * parentRect.height;
    float boxY1 = parentRect.y + anchorMax.y * parentRect.height;
    // With a parent from -200 to 200, anchors 0.25 and 0.75 give a box from -100 to 100; pivot 0.5
    // lands on 0 before anchoredPosition is added.
    float px = boxX0 + (boxX1 - boxX0) * pivot.x + anchoredPosition.x;
    float py = boxY0 + (boxY1 - boxY0) * pivot.y + anchoredPosition.y;
    const Transform& t = transform();
    Affine2D m = Affine2D::Translate(px, py);
    if (t.localRotation != 0) m = m * Affine2D::Rotate(t.localRotation);
    // Scale acts first, then rotation, then the move, so the pivot, being the origin, stays put
    // while the element scales or turns.
    return m * Affine2D::Scale(t.localScale.x * stateScale(), t.localScale.y * stateScale());
}

Affine2D UIRect::LocalToCanvas(Vector canvasSize) const {
    UIRectArea rect;
    Affine2D m;
    Layout(object(), canvasSize, rect, m);
    return m;
}

// The rect laid out on its canvas for the current screen (on the bare screen without one).
void UIRect::LayoutOnScreen(UIRectArea& rect, Affine2D& toCanvas) const {
    const Canvas* c = canvas();
    Vector screen = ScreenSize();
    Layout(object(), c ? c->Size(screen.x, screen.y) : screen, rect, toCanvas);
}

UIRectArea UIRect::rect() const {
    UIRectArea r;
    Affine2D m;
    LayoutOnScreen(r, m);
    return r;
}

UIRectArea UIRect::canvasRect() const {
    UIRectArea r;
    Affine2D m;
    LayoutOnScreen(r, m);
    return BoxOf(r, m);
}

UIRectArea UIRect::screenRect() const {
    const Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1;
    UIRectArea box = canvasRect();
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

bool UIRect::ContainsScreenPoint(Vector pixels) const {
    const Canvas* c = canvas();
    Vector screen = ScreenSize();
    float scale = c ? c->ScaleFactor(screen.x, screen.y) : 1;
    UIRectArea r;
    Affine2D m, inverse;
    LayoutOnScreen(r, m);
    // A flattened rect has no inverse map, so it can never be hit.
    if (!m.Invert(inverse)) return false;
    // Pixels become canvas units, then the element's own units. Testing there respects a turned
    // rect's real edges, which its upright box would overshoot.
    return r.Contains(inverse.Apply({pixels.x / scale, pixels.y / scale}));
}

Canvas* UIRect::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->object().GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
