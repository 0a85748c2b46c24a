// The playfield's pictures, drawn in code on first use and shared from then on. Each is white
// or light grey so its renderer's colour (see Palette.h) gives it its hue, and each comes with
// the world size it was drawn for: the texture is sharp from 540x960 up to 1080x1920.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Sprite.h"
#include "game/core/FieldLayout.h"

namespace art {

// Rounded block with a bevel lit from above; the middle is left flat for the life number.
// 128x128, fills its quad (no margin), so the drawn size is the collider's size.
engine::Sprite Brick();
inline constexpr engine::Vector kBrickSize{0.9f * FieldLayout::kSlotSpacing,
                                           0.9f * FieldLayout::kSlotSpacing};

// A lit sphere with a white glint. 64x64, fills its quad.
engine::Sprite Ball();
inline constexpr engine::Vector kBallSize{2 * FieldLayout::kBallRadius,
                                          2 * FieldLayout::kBallRadius};

// A soft round halo to lay under a ball (the heavy look) or at the head of a trail. 64x64;
// draw it about twice the ball's size.
engine::Sprite BallGlow();
inline constexpr engine::Vector kBallGlowSize{0.55f, 0.55f};

// The paddle: a bevelled bar whose top is a shallow arc, flat in the middle and sloping more
// towards each end, up to kStopperEndSlope degrees there. 300x52, fills its quad; the arc is
// the top of its collider too.
engine::Sprite Stopper();
inline constexpr engine::Vector kStopperSize{1.5f, 2 * FieldLayout::kStopperHalfHeight};
inline constexpr float kStopperEndSlope = 24;
// The arc's radius, from the half width and the end slope (sin 24 degrees = 0.40674).
inline constexpr float kStopperArcRadius = kStopperSize.x / 2 / 0.40673664f;
static_assert(kStopperEndSlope == 24, "kStopperArcRadius is worked out for a 24 degree end");

// The blocker's shield line: a bright core in a soft glow, fading out at both ends.
// 256x32; the core is the middle eighth of its height.
engine::Sprite Blocker();
inline constexpr engine::Vector kBlockerSize{FieldLayout::kFieldWidth, 0.3f};

// The warning line: a thin bar with soft ends. 256x16; the bar is the middle half of it.
engine::Sprite WarningLine();
inline constexpr engine::Vector kWarningLineSize{FieldLayout::kFieldWidth - 0.25f, 0.07f};

// A side wall: a bright rail in a faint glow, the same on both sides so one picture serves
// left and right. 32x64, uniform along its length (stretch it to the field's height).
engine::Sprite SideWall();
inline constexpr engine::Vector kSideWallSize{0.2f, FieldLayout::kFieldHeight};

// A faint overlay for the field: column lanes a brick slot apart (seven across) and a glow
// that fades towards the bottom. Mostly transparent, so the camera's background colour (which
// flashes on a warning) shows through. 350x625, stretched over the field; tint kFieldGrid.
engine::Sprite FieldBackground();
inline constexpr engine::Vector kFieldBackgroundSize{FieldLayout::kFieldWidth,
                                                     FieldLayout::kFieldHeight};

// The drag strip's band: white, fading from the top edge down. 16x64; stretch it over the strip.
engine::Sprite DragStripBand();

// The pictures fit the field they are drawn for.
static_assert(kBallSize.x == 2 * FieldLayout::kBallRadius,
              "the ball is drawn at its collider's size");
static_assert(kBrickSize.x < FieldLayout::kSlotSpacing, "bricks leave a gap between slots");
static_assert(kWarningLineSize.x < FieldLayout::kFieldWidth, "the warning line fits the field");

}  // namespace art
