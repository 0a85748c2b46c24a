// Pickup that puts one extra ball into play where it stood.
#pragma once

#include "game/pickups/BonusPowers.h"

class PowerUpsAddBall : public BonusPowers {
public:
    ZINTRA_COMPONENT(PowerUpsAddBall)
    void OnTriggerEnter(engine::Collider& other) override;
};
