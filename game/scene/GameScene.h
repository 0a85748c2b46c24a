// The one game scene: every object of the field and every value a designer would set. Build
// calls one builder per part of the game (the field, the effects, the pieces in play, the
// session, the sound and the screens) and hands each the objects it needs from the ones before.
// The field's measurements are in game/core/FieldLayout.h.
#pragma once

#include "engine/scene/Scene.h"

namespace GameScene {

void Build(engine::Scene& scene);

}  // namespace GameScene
