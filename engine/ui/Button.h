// A pressable element: on an object with a UIRect, it is clicked when the pointer goes down and
// comes up inside its rect while it is pressable and active. While held down over it, it looks
// pressed: its rect (with everything under it) shrinks to pressedScale and its graphic darkens.
// Buttons take the pointer in the UI pass at the start of a frame's updates; see UI.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCopied.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class Button : public Component {
public:
    ZINTRA_COMPONENT(Button)

    // Off: presses are ignored and a press in progress is dropped without a click.
    bool pressable = true;
    // Called in order on every click. A copied button keeps the same listeners.
    std::vector<std::function<void()>> onClick;
    float pressedScale = 0.95f;
    Colour pressedTint{0.8f, 0.8f, 0.8f, 1};
    // The graphic that darkens; empty: the graphic on the button's own object, if any.
    Ref<UIGraphic> targetGraphic;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }

    // Held down by the pointer, which is over it now: what the pressed look shows.
    bool pressed() const { return *held_ && *over_ && pressable; }
    // The pointer went down on this button and has not come up yet (it may have moved off).
    bool held() const { return *held_; }

    void OnCreate() override;
    void OnDisable() override;
    ZINTRA_REFS(targetGraphic)

private:
    friend class UI;
    void SetPress(bool held, bool over);

    NotCopied<bool> held_;
    NotCopied<bool> over_;
};

}  // namespace engine
