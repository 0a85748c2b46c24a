// The screens over the field: the main menu, the in-game display with the power-up buy
// buttons, and the game-over screen, each an animated canvas whose elements pop in one after
// another. Laid out on a 1080x1920 portrait reference. Build it after the power-up manager's
// object ("PowerUps") so the buy buttons' price labels can be handed to it.
#pragma once

#include "engine/scene/Scene.h"

void BuildScreens(engine::Scene& scene);
