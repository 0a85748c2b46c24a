// What moves on the field: the row spawner with the brick and pickup templates its slots draw
// from, the balls and their handler, and the power-ups with the shooter's shot.
#pragma once

#include "engine/scene/Scene.h"
#include "game/scene/EffectsBuilder.h"
#include "game/scene/FieldBuilder.h"

class PowerupsManager;

namespace GameScene {

// The parts that the screens and later builders hand on to their components.
struct Pieces {
    PowerupsManager* powerUps;
};

Pieces BuildPieces(engine::Scene& scene, const EffectTemplates& fx, const Field& field);

}  // namespace GameScene
