// The shooter's projectile: a ball that flies straight along its own up direction and vanishes
// on the first brick or the top wall. It never joins the list of balls in play.
#pragma once

#include "game/playfield/HeroBall.h"

class FireBall : public HeroBall {
public:
    ZINTRA_COMPONENT(FireBall)

    Ref<SceneObject> destructionParticle;

    void OnFirstFrame() override;
    void OnContact(const engine::Contact& contact) override;
    ZINTRA_REFS_AFTER(HeroBall, destructionParticle)
};
