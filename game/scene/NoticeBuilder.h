// The notices over every screen: for now the strip that says progress is not being saved.
#pragma once

#include "engine/scene/Scene.h"

namespace GameScene {

void BuildNotices(engine::Scene& scene);

}  // namespace GameScene
