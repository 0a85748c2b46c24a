// The ball shop: the catalogue row laid out far above the field with a camera of its own that
// looks at it, the swipe and carousel logic, and the shop screen over it, which the screen
// switch opens from the main menu and the game-over screen.
#pragma once

#include "engine/scene/Scene.h"

class MenuHandler;

namespace GameScene {

void BuildShop(engine::Scene& scene, MenuHandler& menus);

}  // namespace GameScene
