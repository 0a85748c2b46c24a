// Rating, scores and sharing in the scene: the kept rating prompt and leaderboard objects and
// the share manager, with their designer values.
#pragma once

#include "engine/scene/Scene.h"

namespace GameScene {

void BuildSocial(engine::Scene& scene);

}  // namespace GameScene
