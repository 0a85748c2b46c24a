// The adverts and their dialogs in the scene: the kept ads object (manager, adapter,
// dispatcher) with its designer values, and the FREE COINS button on the game-over screen.
#pragma once

#include "engine/scene/Scene.h"

class GameFinished;

namespace GameScene {

void BuildAds(engine::Scene& scene, GameFinished& gameOver);

}  // namespace GameScene
