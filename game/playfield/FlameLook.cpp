#include "game/playfield/FlameLook.h"

#include <cmath>

void FlameLook::LateUpdate() {
    SceneObject* shown = flame.get();
    engine::TrailRenderer* hot = core.get();
    if (!shown || !hot) return;
    bool on = hot->enabled();
    if (shown->activeSelf() != on) shown->SetActive(on);
    if (!on) return;
    // Two unrelated sines make a flicker that never visibly repeats; no draw of the game's
    // random numbers, so a game plays the same with or without the look.
    clock_ += engine::Time::unscaledDeltaTime;
    double t = clock_;
    float wobble = static_cast<float>(0.6 * std::sin(t * 31.0) + 0.4 * std::sin(t * 53.0 + 1.3));
    if (auto* trail = outer.get()) trail->startWidth = outerWidth * (1 + flicker * wobble);
}
