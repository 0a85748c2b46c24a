/*
 * Sets the heavy timer to its full value, so another pickup restarts it without adding up.
 */
#include "game/pickups/PowerUpsBonus.h"

#include "game/powerups/PowerupsManager.h"

void PowerUpsBonus::OnTriggerEnter(engine::Collider& other) {
    if (taken()) return;
    BonusPowers::OnTriggerEnter(other);
    if (auto* powerups = PowerupsManager::instance.get())
        powerups->heavy_tmr = powerups->HeavyTimer;
}
