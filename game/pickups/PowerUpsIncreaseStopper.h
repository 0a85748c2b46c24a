// Pickup that switches on the enlarged stopper for the rest of the game.
#pragma once

#include "game/pickups/BonusPowers.h"

class PowerUpsIncreaseStopper : public BonusPowers {
public:
    ZINTRA_COMPONENT(PowerUpsIncreaseStopper)
    void OnTriggerEnter(engine::Collider& other) override;
};
