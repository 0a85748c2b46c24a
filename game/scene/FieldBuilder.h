// The field the game is played on: the camera, the walls and the warning line, and the
// player's side of it (the stopper, the control that drags it, the ball spawn point, the
// blocker's shield) with the ball count beside the stopper.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/Engine.h"
#include "game/scene/EffectsBuilder.h"

namespace GameScene {

// The parts of the field that other builders hand on to their components.
struct Field {
    engine::SpriteRenderer* warningLine;
    engine::SpriteRenderer* spawnPoint;
    SceneObject* blocker;
};

void BuildCamera(engine::Scene& scene);
Field BuildField(engine::Scene& scene, const EffectTemplates& fx);
void BuildBallCount(engine::Scene& scene);

}  // namespace GameScene
