/*
 * Fades the text's colour in an endless routine, one step a frame. effectTime is read once at the
 * start, so a new value counts from the next enabling.
 */
#include "game/uianim/WannishEffect.h"

#include <algorithm>

#include "engine/ui/UIText.h"

Routine WannishEffect::routineEffect() {
    Ref<engine::UIText> text = GetComponent<engine::UIText>();
    const Colour opaque = Colour::White();
    const Colour clear = Colour::White().WithAlpha(0);
    const float duration = effectTime;
    for (;;) {
        for (bool fadingOut : {true, false}) {
            const Colour from = fadingOut ? opaque : clear;
            const Colour to = fadingOut ? clear : opaque;
            float progress = 0;
            do {
                progress += engine::Time::deltaTime / duration;
                co_await Wait::EndOfFrame();
                // Progress may pass 1 on the last step, so it is clamped: with a duration of 1 and
                // frames of 0.4 it runs 0.4, 0.8, 1.2 and ends exactly on `to`.
                if (auto* t = text.get())
                    t->colour = Colour::Lerp(from, to, std::clamp(progress, 0.f, 1.f));
            } while (progress <= 1);
        }
    }
}
