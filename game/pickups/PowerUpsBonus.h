// Pickup that arms the heavy ball for its full duration.
#pragma once

#include "game/pickups/BonusPowers.h"

class PowerUpsBonus : public BonusPowers {
public:
    ZINTRA_COMPONENT(PowerUpsBonus)
    void OnTriggerEnter(engine::Collider& other) override;
};
