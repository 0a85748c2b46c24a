/*
 * Polls the blocker timer and switches the object only when its state differs; without a manager
 * it is off.
 */
#include "game/powerups/PowerUp_Blocker.h"

#include "game/powerups/PowerupsManager.h"

void PowerUp_Blocker::Update() {
    auto* blocker = blockerObject.get();
    if (!blocker) return;
    auto* powerups = PowerupsManager::instance.get();
    bool running = powerups && powerups->blocker_tmr > 0;
    if (blocker->activeSelf() != running) blocker->SetActive(running);
}
