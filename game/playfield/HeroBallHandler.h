// Owns the balls in play. Arrives with the playfield; until a scene carries one, `instance`
// stays empty and the spawn loop adds no ball.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/core/Engine.h"

class HeroBallHandler : public Component {
public:
    static inline Ref<HeroBallHandler> instance;
    Ref<engine::SpriteRenderer> spawnPoint;
    virtual void AddNewBall(Vector position) = 0;
};
