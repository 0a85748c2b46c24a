// The screens over the field: the main menu, the in-game display with the power-up buy
// buttons, and the game-over screen, each an animated canvas whose elements pop in one after
// another. The buy buttons' price labels are handed to the power-up manager.
#pragma once

#include "engine/scene/Scene.h"

class MenuHandler;
class PowerupsManager;

namespace GameScene {

// Returns the screen switch, for the screens built after these (the shop).
MenuHandler& BuildScreens(engine::Scene& scene, PowerupsManager& powerUps);

}  // namespace GameScene
