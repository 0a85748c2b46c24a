// Owns the balls in play: adds them at a point, removes lost ones, and ends the game when the
// last one is lost.
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Engine.h"
#include "game/playfield/HeroBall.h"

class HeroBallHandler : public Component {
public:
    ZINTRA_COMPONENT(HeroBallHandler)
    static inline Ref<HeroBallHandler> instance;

    Ref<engine::SpriteRenderer> spawnPoint;  // hidden in play; marks where balls enter
    Ref<SceneObject> ball;                   // the ball template
    std::vector<Ref<HeroBall>> ballList;     // in order of addition
    Ref<SceneObject> destructionParticle;    // optional loss effect

    void AddNewBall(Vector position);
    void DestroyBall(HeroBall& ball);

    void OnCreate() override;
    void Update() override;
    ZINTRA_REFS(spawnPoint, ball, ballList, destructionParticle)
};
