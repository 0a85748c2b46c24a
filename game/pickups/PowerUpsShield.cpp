/*
 * Refills the blocker timer instead of adding to it, after the base removes the pickup.
 */
#include "game/pickups/PowerUpsShield.h"

#include "game/powerups/PowerupsManager.h"

void PowerUpsShield::OnTriggerEnter(engine::Collider& other) {
    if (taken()) return;
    BonusPowers::OnTriggerEnter(other);
    if (auto* powerups = PowerupsManager::instance.get())
        powerups->blocker_tmr = powerups->BlockTimer;
}
