// Pickup that arms the blocker for its full duration.
#pragma once

#include "game/pickups/BonusPowers.h"

class PowerUpsShield : public BonusPowers {
public:
    ZINTRA_COMPONENT(PowerUpsShield)
    void OnTriggerEnter(engine::Collider& other) override;
};
