/*
 * Keeps the press flags and, when pressed() changes, sets the scale of the button's rect and the
 * tint of its target graphic.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UIRect.h"

namespace engine {

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<UIGraphic>();
}

void Button::OnDisable() {
    SetPress(false, false);
}

void Button::SetPress(bool held, bool over) {
    bool wasPressed = pressed();
    *held_ = held;
    *over_ = over;
    // Sliding off a held button changes pressed() though held stays true.
    if (pressed() == wasPressed) return;
    bool now = pressed();
    if (UIRect* rect = GetComponent<UIRect>()) rect->SetStateScale(now ? pressedScale : 1);
    if (UIGraphic* g = targetGraphic.get()) g->SetStateTint(now ? pressedTint : Colour::White());
}

}  // namespace engine
