// Pickup worth 10 special points.
#pragma once

#include "game/pickups/BonusPowers.h"

// Inherits the removal, the sound and the clean-up below the field.
class PowerUpsCurrency : public BonusPowers {
public:
    ZINTRA_COMPONENT(PowerUpsCurrency)
    void OnTriggerEnter(engine::Collider& other) override;
};
