// The one game scene: every object of the field and every value a designer would set, in one
// place. The layout, in world units (y up, the camera centred on 0):
//
//    5.4  top of the screen; the score line above the field
//    4.6  top wall ("UpperBoundry"); new rows appear just below it
//    1.0  warning line: a brick below it makes the field flash
//   -1.7  bottom line: a brick reaching it ends the game
//   -2.75 stopper; balls are lost 0.45 below it
//   -3.24 top of the bottom strip (a fifth of the screen): the stopper's drag control
//   -5.4  bottom of the screen
#pragma once

#include "engine/scene/Scene.h"

namespace GameScene {

// Field geometry the autopilot and the tests share with the scene.
inline constexpr float kCameraHalfHeight = 5.4f;
inline constexpr float kWallInnerX = 2.8f;
inline constexpr float kTopWallInnerY = 4.6f;
inline constexpr float kStopperY = -2.75f;
inline constexpr float kBallRadius = 0.11f;

// Physics categories: who collides with whom.
namespace Layer {
inline constexpr uint16_t Wall = 1 << 0;
inline constexpr uint16_t Brick = 1 << 1;
inline constexpr uint16_t Ball = 1 << 2;
inline constexpr uint16_t Shot = 1 << 3;
inline constexpr uint16_t Pickup = 1 << 4;
inline constexpr uint16_t Stopper = 1 << 5;
inline constexpr uint16_t Blocker = 1 << 6;
}  // namespace Layer

void Build(engine::Scene& scene);

}  // namespace GameScene
