// The game's sound: the sound-effect manager with its voice template and mute key, and the
// background music that slows down with the game.
#pragma once

#include "engine/scene/Scene.h"

namespace GameScene {

void BuildSound(engine::Scene& scene);

}  // namespace GameScene
