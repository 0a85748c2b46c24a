// Pictures for bursts, sparks and the slow-motion overlay. White, so a particle system's start
// colour or a renderer's colour tints them; made on first use and shared from then on.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Sprite.h"

namespace art {

// A round dot with a soft edge, for bursts and the destruction of a brick. 48x48.
engine::Sprite ParticleDot();

// A small chip with slightly rounded corners, for bricks breaking apart. 24x24.
engine::Sprite ParticleShard();

// A thin bright ring with a soft inner glow, for hit sparks; grow and fade it. 96x96.
engine::Sprite SparkRing();

// Darkens the edges of the screen and leaves the centre clear while the game runs slowly.
// 144x256 (9:16), smooth enough to be stretched over the whole view; tint it with
// kSlowMotionVignette (the picture itself is white).
engine::Sprite SlowMotionVignette();
inline constexpr engine::Vector kSlowMotionVignetteSize{5.625f, 10.f};

// An hourglass, the slow-motion sign. 128x128.
engine::Sprite SlowMotionIcon();
inline constexpr engine::Vector kSlowMotionIconSize{0.62f, 0.62f};

}  // namespace art
