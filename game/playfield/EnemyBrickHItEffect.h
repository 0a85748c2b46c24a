// Sits on the hit-burst template and tints the burst with the colour of the brick that was hit.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/core/Engine.h"

class EnemyBrickHItEffect : public Component {
public:
    ZINTRA_COMPONENT(EnemyBrickHItEffect)

    Ref<engine::ParticleSystem> particle;
    Ref<engine::ParticleSystem> main;  // looked up again on each SetColor

    void SetColor(Colour col);

    ZINTRA_REFS(particle, main)
};
