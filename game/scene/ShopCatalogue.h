// The ball skins on sale, in display order, with their names and prices in coins. The first is
// free and is the ball the game starts with. Prices rise by a quarter to two thirds from one skin
// to the next: the first takes a few games' coins, the last is a goal for the long run (the demo's
// autopilot, earning some twenty coins a game, buys the first after 3 games and owns them all
// after about 170). A name is shown to the player and stored in the save, and names a scene
// object: it must be unique in the scene and hold no comma.
#pragma once

#include <cstdint>

#include "game/art/BallSkins.h"

namespace shop_catalogue {

struct Entry {
    const char* name;
    art::Skin skin;
    int32_t price;
};

inline constexpr Entry kItems[] = {
    {"PEARL", art::Skin::Pearl, 0},          {"TANGERINE", art::Skin::Tangerine, 30},
    {"MINT", art::Skin::Mint, 45},           {"SKY BAND", art::Skin::SkyBand, 60},
    {"BUMBLEBEE", art::Skin::Bumblebee, 80}, {"WATERMELON", art::Skin::Watermelon, 100},
    {"FROST", art::Skin::Frost, 130},        {"EIGHT BALL", art::Skin::EightBall, 160},
    {"PLANET", art::Skin::Planet, 200},      {"NEON RING", art::Skin::NeonRing, 250},
    {"PRISM", art::Skin::Prism, 320},        {"EMBER", art::Skin::Ember, 420},
    {"GALAXY", art::Skin::Galaxy, 600},      {"GOLD RUSH", art::Skin::GoldRush, 1000},
};

}  // namespace shop_catalogue
