// Every world measurement of the field, in one place: the scene builder lays the field out from
// these, and the parts that need a line or a wall at run time (the game-over check, the stopper's
// drag, the autopilot, the art sizes) read them from here too. World units, y up:
//
//    7.5  top of the screen; the score line and the buy buttons above the field
//    5.3  top wall ("UpperBoundry")
//    4.25 new rows appear here
//    1.0  warning line: a brick below it makes the field flash
//   -1.7  bottom line: a brick reaching it ends the game
//   -3.3  top of the bottom strip (a fifth of the screen): the drag, and the end of slow motion
//   -3.55 stopper, inside the strip; balls are lost 0.45 below it
//   -6.0  bottom of the screen
//
// The two lines are the game's rules. Everything else is chosen around them: a row step of 1.0
// puts the bottom line 2.7 steps under the warning line, so the field flashes for the last two
// steps of a row's way down, not the last three or four. The start-up rows stand 4.25 down to
// 2.25; the two lowest reach the bottom line by the fourth and fifth steps, so a game nobody
// plays ends by 25.5 s even when the lowest row has nothing outside the ball's column.
#pragma once

namespace FieldLayout {

// Camera framing: a portrait 9:16 view, this many world units from its centre to the top, the
// centre at kCameraY. The field fills the screen from the score line down to its bottom edge.
inline constexpr float kCameraHalfHeight = 6.75f;
inline constexpr float kCameraY = 0.75f;
inline constexpr float kScreenAspect = 9.f / 16.f;  // width over height
inline constexpr float kScreenTopY = kCameraY + kCameraHalfHeight;
inline constexpr float kScreenBottomY = kCameraY - kCameraHalfHeight;

// Rows: seven slots 1.0 apart span the field between the walls; a row moves down by one slot
// spacing at each step.
inline constexpr int kSlotsPerRow = 7;
inline constexpr float kSlotSpacing = 1.0f;
inline constexpr float kFirstSlotX = -(kSlotsPerRow - 1) / 2.f * kSlotSpacing;  // centred
inline constexpr float kSpawnerY = 4.25f;

// The walls' inner faces: the side walls at plus and minus kWallInnerX, the top one at
// kTopWallInnerY, far enough above the spawner that a ball fits between a new row and the wall.
// The bottom stays open down to the screen's edge.
inline constexpr float kWallInnerX = kSlotsPerRow * kSlotSpacing / 2;
inline constexpr float kFieldWidth = 2 * kWallInnerX;
inline constexpr float kTopWallInnerY = 5.3f;
inline constexpr float kFieldBottom = kScreenBottomY;
inline constexpr float kFieldHeight = kTopWallInnerY - kFieldBottom;

// The two danger lines: a brick below the warning line makes the field flash, a brick at or
// below the bottom line ends the game.
inline constexpr float kWarningLineY = 1.0f;
inline constexpr float kBottomLineY = -1.7f;

// The bottom strip, as a share of the screen height: a drag that starts there moves the stopper,
// and a touch there ends slow motion.
inline constexpr float kDragStripFraction = 0.2f;
inline constexpr float kDragStripTopY = kScreenBottomY + kDragStripFraction * 2 * kCameraHalfHeight;

// The player's line: the stopper (inside the strip, so a press on it starts a drag), the
// controller it follows, where new balls appear just above it, and the blocker's shield below
// it. The blocker is low enough that a ball fits between it and the (even enlarged) stopper,
// high enough that a ball bouncing on it is not yet lost.
inline constexpr float kStopperY = -3.55f;
inline constexpr float kStopperHalfHeight = 0.13f;
inline constexpr float kControllerY = kStopperY;
inline constexpr float kSpawnPointY = kStopperY + 0.35f;
inline constexpr float kBlockerY = kStopperY - 0.52f;
inline constexpr float kBallLossMargin = 0.45f;  // a ball this far below the stopper is lost

inline constexpr float kBallRadius = 0.12f;

static_assert(kSlotsPerRow * kSlotSpacing <= kFieldWidth, "a row must fit between the walls");
static_assert(kBottomLineY < kWarningLineY && kWarningLineY < kSpawnerY &&
                  kSpawnerY < kTopWallInnerY,
              "the lines run from the top wall down in this order");
static_assert(kStopperY < kBottomLineY, "balls are caught below the bottom line");
static_assert(kStopperY + kStopperHalfHeight < kDragStripTopY && kStopperY > kScreenBottomY,
              "the whole stopper lies in the bottom strip");
static_assert(kBlockerY + 0.03f + kBallRadius > kStopperY - kBallLossMargin,
              "a ball resting on the blocker is not lost");
static_assert(kFieldWidth + 0.4f <= 2 * kCameraHalfHeight * kScreenAspect,
              "the field and its walls fit the screen");
// A game nobody plays: the second start-up row (one step under the spawner) reaches the bottom
// line within five steps, the fifth coming 25 s into the game.
static_assert(kSpawnerY - kSlotSpacing - 5 * kSlotSpacing <= kBottomLineY - 0.01f,
              "an idle game ends by its fifth row step");
// ... and the lowest start-up row is not yet below the warning line after the first step.
static_assert(kSpawnerY - 3 * kSlotSpacing >= kWarningLineY,
              "the field does not flash before the second row step");

}  // namespace FieldLayout
