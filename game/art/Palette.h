// The game's colours. A deep blue-violet night behind everything, cool teal for weak bricks,
// warm rose for strong ones, and one clear hue per pickup so each reads at a glance.
// The sprites are white or light grey: these are the tints their renderers multiply them by.
#pragma once

#include "engine/base/Colour.h"

namespace art::palette {

using engine::Colour;

// Field and frame.
inline constexpr Colour kBackground = Colour::Hex(0x151A2E);       // the camera's clear colour
inline constexpr Colour kFieldGrid = Colour::Hex(0x8FA2FF, 0.9f);  // on FieldBackground()
inline constexpr Colour kWall = Colour::Hex(0x6F7FD6);
inline constexpr Colour kCameraWarning = Colour::Hex(0x5E1426);  // the background at a flash peak

// Bricks: colorA below the life threshold, colorB at or above it; the life number on top.
inline constexpr Colour kBrickLow = Colour::Hex(0x2FC1B4);   // colorA
inline constexpr Colour kBrickHigh = Colour::Hex(0xF5607F);  // colorB
inline constexpr Colour kBrickText = Colour::Hex(0x0E1226);

// Player's pieces.
inline constexpr Colour kBall = Colour::Hex(0xFFFFFF);
inline constexpr Colour kHeavyBall = Colour::Hex(0xFF8A3D);
inline constexpr Colour kBallTrail = Colour::Hex(0xBFD0FF, 0.55f);
inline constexpr Colour kStopper = Colour::Hex(0xF3F0FF);
inline constexpr Colour kBlocker = Colour::Hex(0x5CE1FF);
inline constexpr Colour kSpawnPoint = Colour::Hex(0xFFFFFF, 0.35f);

// Warning line: its own colour and the colour it flashes to; the bottom line, where a brick
// ends the game, in the same red but solid.
inline constexpr Colour kWarning = Colour::Hex(0xFF3B55);
inline constexpr Colour kWarningFlash = Colour::Hex(0xFFFFFF);
inline constexpr Colour kBottomLine = Colour::Hex(0xFF3B55, 0.85f);

// The drag strip at the bottom of the screen: a faint lighter band and its rim.
inline constexpr Colour kDragStrip = Colour::Hex(0x8FA2FF, 0.10f);
inline constexpr Colour kDragStripRim = Colour::Hex(0x8FA2FF, 0.45f);

// The heavy ball's flame: a white-hot core going orange, inside an outer red flame.
inline constexpr Colour kFlameCore = Colour::Hex(0xFFF4C2, 0.95f);
inline constexpr Colour kFlameCoreEnd = Colour::Hex(0xFF9A2E, 0);
inline constexpr Colour kFlameOuter = Colour::Hex(0xFF6A1E, 0.6f);
inline constexpr Colour kFlameOuterEnd = Colour::Hex(0xB3121E, 0);

// Pickups: the ring of each badge (the icons carry these colours already).
inline constexpr Colour kPickupAddBall = Colour::Hex(0x6EDB72);
inline constexpr Colour kPickupHeavy = Colour::Hex(0xFF7A3D);
inline constexpr Colour kPickupCurrency = Colour::Hex(0xFFC93C);
inline constexpr Colour kPickupBiggerStopper = Colour::Hex(0x4DA3FF);
inline constexpr Colour kPickupBlocker = Colour::Hex(0x9D7BFF);
inline constexpr Colour kPickupShooter = Colour::Hex(0xFF6FC8);

// Slow motion: the vignette's tint (alpha included) and the icon in the middle.
inline constexpr Colour kSlowMotionVignette = Colour::Hex(0x070A1C, 0.85f);
inline constexpr Colour kSlowMotionIcon = Colour::Hex(0xC9D6FF, 0.9f);

// Screens.
inline constexpr Colour kText = Colour::Hex(0xF2F4FF);
inline constexpr Colour kTextDim = Colour::Hex(0x8C95BD);
inline constexpr Colour kCurrency = Colour::Hex(0xFFC93C);
inline constexpr Colour kButton = Colour::Hex(0x2A3156);

// The shop's stage: its own night behind the catalogue, a light behind the selected skin and a
// shadow under it.
inline constexpr Colour kShopBackground = Colour::Hex(0x10142A);
inline constexpr Colour kShopSpotlight = Colour::Hex(0x8F7BFF, 0.3f);
inline constexpr Colour kShopShadow = Colour::Hex(0x000000, 0.55f);
inline constexpr Colour kTooDear = Colour::Hex(0xC96A7A);  // a price the player cannot pay yet

}  // namespace art::palette
