#include "game/pickups/BonusPowers.h"

#include "game/audio/SoundsManager.h"

void BonusPowers::OnTriggerEnter(engine::Collider&) {
    if (taken()) return;
    // The object stays readable until the end of the frame, so rewards can still use its
    // position.
    engine::Destroy(object());
    if (auto* sounds = SoundsManager::instance.get()) sounds->PlayConsumableSound();
}

void BonusPowers::Update() {
    if (transform().position().y < -1 && !object().isDestroying()) engine::Destroy(object());
}
