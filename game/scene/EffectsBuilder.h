// The effects of the scene: the burst templates that the playfield spawns where something
// happens, and the slow-motion overlay with the component that switches it.
#pragma once

#include "engine/scene/Scene.h"
#include "game/core/Engine.h"

namespace GameScene {

// Burst templates, each spawned where its event happens and gone three seconds later.
struct EffectTemplates {
    SceneObject* brickHit;
    SceneObject* brickBreak;
    SceneObject* ballLost;
    SceneObject* stopperHit;
    SceneObject* shotGone;
};

EffectTemplates BuildEffects(engine::Scene& scene);

// Slow motion: the component that slows the game when the finger lifts, and what it shows.
void BuildSlowMotion(engine::Scene& scene);

}  // namespace GameScene
