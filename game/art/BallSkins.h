// The ball skins sold in the shop, and the look of a locked one. Each skin is a lit sphere that
// carries its own colours (draw it with a white renderer colour) and fills its quad, so it reads
// at ball size on the field and sharp at three times the shop's item size. The first is the
// plain ball the game starts with. 128x128 each, made on first use and shared from then on.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Sprite.h"

namespace art {

enum class Skin {
    Pearl,       // the starting ball: a light grey sphere with a white glint
    Tangerine,   // glossy orange
    Mint,        // glossy mint green with a paler cap
    Bumblebee,   // yellow with two black bands
    SkyBand,     // blue with a white band round its middle
    Watermelon,  // red flesh, a green rind and dark seeds
    EightBall,   // black with a white disc and an eight
    NeonRing,    // a dark core in a bright cyan ring
    Ember,       // a glowing coal: white-hot middle to a deep red rim
    Frost,       // pale ice with a six-pointed flake
    Planet,      // violet bands crossed by a light ring
    Prism,       // every hue round the middle
    Galaxy,      // a violet spiral with star specks
    GoldRush,    // polished gold with a sparkle
};
inline constexpr int kSkinCount = 14;

engine::Sprite BallSkin(Skin skin);

// Laid over a locked skin at the same size: a dark veil over the sphere and a padlock on it.
engine::Sprite SkinLock();

}  // namespace art
