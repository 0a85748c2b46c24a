#include "engine/ui/UI.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBatch.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {

// Canvases are kept as weak refs: one whose scene went away without switching it off reads as
// empty and is dropped at the next pass.
struct UIState {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Canvas*> order;
    std::vector<PaintVertex> scratch;
    Ref<Button> held;  // the button the press in progress went down on
    bool overUI = false;
    bool downOnUI = false;
    bool pressOnUI = false;
};

UIState& State() {
    static UIState state;
    return state;
}

// The active canvases of `scene`, in drawing order.
const std::vector<Canvas*>& CanvasesOf(Scene& scene) {
    UIState& s = State();
    std::erase_if(s.canvases, [](const Ref<Canvas>& c) { return !c; });
    s.order.clear();
    for (const Ref<Canvas>& ref : s.canvases) {
        Canvas* c = ref.get();
        if (&c->scene() == &scene && c->isActiveAndEnabled() && !c->object().isDestroying())
            s.order.push_back(c);
    }
    std::stable_sort(s.order.begin(), s.order.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder() < b->creationOrder();
    });
    return s.order;
}

struct Element {
    SceneObject& object;
    const UIRectArea& rect;
    const Affine2D& toCanvas;
    float opacity;  // ancestors' alphas times this object's graphic's
    UIGraphic* graphic;
};

// Depth first, parents before children, children in their order: the drawing order. Inactive
// objects, objects going this frame and nested canvases (which draw on their own) are skipped.
void Visit(SceneObject& object, const UIRectArea& rect, const Affine2D& toCanvas, float opacity,
           const std::function<void(const Element&)>& visit) {
    UIGraphic* graphic = object.GetComponent<UIGraphic>();
    if (graphic && !graphic->isActiveAndEnabled()) graphic = nullptr;
    if (graphic) opacity *= graphic->alpha;
    visit({object, rect, toCanvas, opacity, graphic});
    for (Handle h : object.transform().children()) {
        SceneObject* child = Registry::objects().Get(h);
        if (!child || !child->activeInHierarchy() || child->isDestroying() ||
            child->GetComponent<Canvas>())
            continue;
        if (const UIRect* r = child->GetComponent<UIRect>())
            Visit(*child, r->RectIn(rect), toCanvas * r->LocalToParent(rect), opacity, visit);
        else
            Visit(*child, rect, toCanvas, opacity, visit);
    }
}

void VisitCanvas(Canvas& canvas, Vector canvasSize,
                 const std::function<void(const Element&)>& visit) {
    const UIRectArea rect{0, 0, canvasSize.x, canvasSize.y};
    Visit(canvas.object(), rect, Affine2D{}, 1, visit);
}

// Tested against the rect as laid out without the pressed look, so a held button does not
// flicker as its shrunk edge passes under the pointer.
bool Hit(const Element& e, Vector canvasPoint) {
    Affine2D inverse;
    if (!e.toCanvas.Invert(inverse)) return false;
    Vector local = inverse.Apply(canvasPoint);
    if (const UIRect* r = e.object.GetComponent<UIRect>()) local = local * r->stateScale();
    return e.rect.Contains(local);
}

}  // namespace

void UI::Add(Canvas& canvas) {
    auto& list = State().canvases;
    if (std::find(list.begin(), list.end(), Ref<Canvas>(canvas)) == list.end())
        list.push_back(canvas);
}

void UI::Remove(Canvas& canvas) {
    std::erase(State().canvases, Ref<Canvas>(canvas));
}

bool UI::pointerOverUI() {
    return State().overUI;
}
bool UI::pointerDownOnUI() {
    return State().downOnUI;
}
bool UI::pressOnUI() {
    return State().pressOnUI;
}

void UI::HandleInput(Scene& scene) {
    UIState& s = State();
    const bool down = Input::pointerDown(), up = Input::pointerUp(), held = Input::pointerHeld();
    s.overUI = s.downOnUI = false;
    if (!down && !held && !up) s.pressOnUI = false;

    // The topmost button under the pointer, and whether the held one is under it.
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Vector pointer = Input::pointerPosition();
    Button* holder = s.held.get();
    if (holder && (!holder->isActiveAndEnabled() || &holder->scene() != &scene)) holder = nullptr;
    Button* top = nullptr;
    bool holderHit = false;
    for (Canvas* canvas : CanvasesOf(scene)) {
        float scale = canvas->ScaleFactor(w, h);
        Vector point{pointer.x / scale, pointer.y / scale};
        VisitCanvas(*canvas, canvas->Size(w, h), [&](const Element& e) {
            Button* b = e.object.GetComponent<Button>();
            if (!b || !b->isActiveAndEnabled() || !Hit(e, point)) return;
            top = b;
            if (b == holder) holderHit = true;
        });
    }
    s.overUI = top != nullptr;

    auto release = [&] {
        if (holder) holder->SetPress(false, false);
        holder = nullptr;
        s.held.Reset();
    };
    if (down) {
        release();  // a press whose release we never saw
        s.downOnUI = s.pressOnUI = top != nullptr;
        if (top && top->pressable) {
            holder = top;
            s.held = top;
            holderHit = true;
        }
    }
    if (!holder) {
        s.held.Reset();
        return;
    }
    if (!holder->pressable) {
        release();
        return;
    }
    if (up || !held) {
        Button* clicked = up && holderHit ? holder : nullptr;
        release();
        if (clicked) {
            // A listener may switch the button off or add listeners: run the list as it was.
            std::vector<std::function<void()>> listeners = clicked->onClick;
            for (const auto& listener : listeners)
                if (listener) listener();
        }
        return;
    }
    holder->SetPress(true, holderHit);
}

void UI::Draw(Scene& scene, Painter& painter) {
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    UIState& s = State();
    for (Canvas* canvas : CanvasesOf(scene)) {
        UIBatch batch(painter, canvas->ScaleFactor(w, h), s.scratch);
        VisitCanvas(*canvas, canvas->Size(w, h), [&](const Element& e) {
            if (e.graphic) e.graphic->DrawUI(batch, e.rect, e.toCanvas, e.opacity);
        });
        batch.Flush();
    }
}

}  // namespace engine
