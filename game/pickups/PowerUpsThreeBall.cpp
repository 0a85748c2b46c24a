/*
 * Refills the shooter timer; time left from an earlier pickup is overwritten, not added.
 */
#include "game/pickups/PowerUpsThreeBall.h"

#include "game/powerups/PowerupsManager.h"

void PowerUpsThreeBall::OnTriggerEnter(engine::Collider& other) {
    if (taken()) return;
    BonusPowers::OnTriggerEnter(other);
    if (auto* powerups = PowerupsManager::instance.get())
        powerups->shooter_tmr = powerups->ShooterTimer;
}
