// The game's state: the managers of the score, the session and a game's start, and the one that
// decides when a game is over and flashes the warning line before it.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace GameScene {

void BuildSession(engine::Scene& scene, engine::SpriteRenderer& warningLine);

}  // namespace GameScene
