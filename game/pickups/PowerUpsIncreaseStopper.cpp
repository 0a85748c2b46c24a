/*
 * Raises a flag that BallStopper polls in its Update; a second pickup changes nothing more.
 */
#include "game/pickups/PowerUpsIncreaseStopper.h"

#include "game/powerups/PowerupsManager.h"

void PowerUpsIncreaseStopper::OnTriggerEnter(engine::Collider& other) {
    if (taken()) return;
    BonusPowers::OnTriggerEnter(other);
    if (auto* powerups = PowerupsManager::instance.get()) powerups->doubleStick = true;
}
