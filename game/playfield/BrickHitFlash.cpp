/*
 * Derives both effects from sinceHit_, which a contact sets to zero and Update advances, so a new
 * hit restarts them.
 */
#include "game/playfield/BrickHitFlash.h"

#include <algorithm>

void BrickHitFlash::OnContact(const engine::Contact&) {
    sinceHit_ = 0;
    Show();
}

void BrickHitFlash::Update() {
    // Tested before adding, so one last Show runs past the end and leaves alpha 0 and scale 1.
    if (sinceHit_ > std::max(flashSeconds, popSeconds)) return;
    sinceHit_ += engine::Time::deltaTime;
    Show();
}

void BrickHitFlash::Show() {
    if (auto* overlay = flash.get()) {
        float left = flashSeconds > 0 ? 1 - sinceHit_ / flashSeconds : 0;
        overlay->colour.a = flashAlpha * std::clamp(left, 0.f, 1.f);
    }
    if (SceneObject* label = number.get()) {
        // Up fast, down slower: the number jumps at the hit and settles.
        float u = popSeconds > 0 ? std::clamp(sinceHit_ / popSeconds, 0.f, 1.f) : 1;
        float rise = std::min(u / 0.25f, 1.f);
        float fall = u < 0.25f ? 0 : (u - 0.25f) / 0.75f;
        // With popScale 1.4, u 0.25 gives 1.4 and u 0.625 gives 1.1.
        float s = 1 + (popScale - 1) * rise * (1 - fall) * (1 - fall);
        label->transform().localScale = {s, s, 1};
    }
}
