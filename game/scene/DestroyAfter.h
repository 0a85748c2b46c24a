// Removes its object a while after it comes to life: for the shooter's shot, whose projectiles
// leave their empty parent behind.
#pragma once

#include "game/core/Engine.h"

class DestroyAfter : public Component {
public:
    ZINTRA_COMPONENT(DestroyAfter)
    float seconds = 3;  // scaled game time
    void OnCreate() override { engine::Destroy(object(), seconds); }
};
