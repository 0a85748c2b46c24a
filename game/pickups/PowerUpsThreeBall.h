// Pickup that arms the shooter for its full duration.
#pragma once

#include "game/pickups/BonusPowers.h"

class PowerUpsThreeBall : public BonusPowers {
public:
    ZINTRA_COMPONENT(PowerUpsThreeBall)
    void OnTriggerEnter(engine::Collider& other) override;
};
