// Every world measurement of the field, in one place: the scene builder lays the field out from
// these, and the parts that need a line or a wall at run time (the game-over check, the stopper's
// drag, the autopilot, the art sizes) read them from here too. World units, y up, the camera
// centred on 0:
//
//    5.4  top of the screen; the score line above the field
//    4.6  top wall ("UpperBoundry"); new rows appear just below it
//    1.0  warning line: a brick below it makes the field flash
//   -1.7  bottom line: a brick reaching it ends the game
//   -2.75 stopper; balls are lost 0.45 below it
//   -3.24 top of the bottom strip (a fifth of the screen): the stopper's drag control
//   -5.4  bottom of the screen
#pragma once

namespace FieldLayout {

// Camera framing: a portrait 9:16 view, this many world units from the centre to the top.
inline constexpr float kCameraHalfHeight = 5.4f;
inline constexpr float kScreenAspect = 9.f / 16.f;  // width over height

// The walls' inner faces: the side walls at plus and minus kWallInnerX, the top one at
// kTopWallInnerY. The bottom stays open down to the screen's edge.
inline constexpr float kWallInnerX = 2.8f;
inline constexpr float kFieldWidth = 2 * kWallInnerX;
inline constexpr float kTopWallInnerY = 4.6f;
inline constexpr float kFieldBottom = -kCameraHalfHeight;
inline constexpr float kFieldHeight = kTopWallInnerY - kFieldBottom;

// The two danger lines: a brick below the warning line makes the field flash, a brick at or
// below the bottom line ends the game.
inline constexpr float kWarningLineY = 1.0f;
inline constexpr float kBottomLineY = -1.7f;

// Rows: seven slots 0.8 apart span the field between the walls; a row moves down by one slot
// spacing at each step. The spawner is far enough below the top wall that a ball fits between
// a new row and the wall.
inline constexpr int kSlotsPerRow = 7;
inline constexpr float kSlotSpacing = 0.8f;
inline constexpr float kFirstSlotX = -(kSlotsPerRow - 1) / 2.f * kSlotSpacing;  // centred
inline constexpr float kSpawnerY = 3.75f;

// The player's line: the stopper, where new balls appear just above it, the controller it follows
// (inside the bottom strip) and the blocker's shield below it. The blocker is low enough that a
// ball fits between it and the (even enlarged) stopper, high enough that a ball bouncing on it
// is not yet lost.
inline constexpr float kStopperY = -2.75f;
inline constexpr float kSpawnPointY = kStopperY + 0.3f;
inline constexpr float kControllerY = -4.3f;
inline constexpr float kBlockerY = kStopperY - 0.52f;
inline constexpr float kBallLossMargin = 0.45f;  // a ball this far below the stopper is lost

// The bottom strip, as a share of the screen height: a drag that starts there moves the stopper,
// and a touch there ends slow motion.
inline constexpr float kDragStripFraction = 0.2f;
inline constexpr float kDragStripTopY = kFieldBottom + kDragStripFraction * 2 * kCameraHalfHeight;

inline constexpr float kBallRadius = 0.11f;

static_assert(kSlotsPerRow * kSlotSpacing <= kFieldWidth, "a row must fit between the walls");
static_assert(kBottomLineY < kWarningLineY && kWarningLineY < kSpawnerY &&
                  kSpawnerY < kTopWallInnerY,
              "the lines run from the top wall down in this order");
static_assert(kStopperY < kBottomLineY, "balls are caught below the bottom line");
static_assert(kControllerY < kDragStripTopY && kControllerY > kFieldBottom,
              "the controller sits in the bottom strip");
static_assert(kFieldWidth <= 2 * kCameraHalfHeight * kScreenAspect, "the field fits the screen");

}  // namespace FieldLayout
