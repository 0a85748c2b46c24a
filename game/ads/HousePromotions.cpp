/*
 * Builds a new list of four promotions on each call, each with a title, a line of text, a picture
 * and two colours. The three pickup entries take picture and second colour from the same Pickup,
 * so they follow changes in the game's art.
 */
#include "game/ads/HousePromotions.h"

#include "game/art/PickupIcons.h"
#include "game/art/Sprites.h"

std::vector<platform::ads::Promotion> HousePromotions() {
    using art::Pickup;
    using engine::Colour;
    auto colour = [](Pickup p) { return art::PickupColour(p); };
    return {
        {"New ball skins", "Unlock them with coins in the BALLS shop",
         art::PickupIcon(Pickup::Currency).image, Colour::Hex(0x1A1433), colour(Pickup::Currency)},
        {"Heavy ball", "Twice the damage on every hit", art::PickupIcon(Pickup::HeavyBall).image,
         Colour::Hex(0x2A0F1C), colour(Pickup::HeavyBall)},
        {"Shield", "A wall under the stopper saves your balls",
         art::PickupIcon(Pickup::Blocker).image, Colour::Hex(0x0F1A30), colour(Pickup::Blocker)},
        {"Zintra Bricks", "Beat your best score today", art::Ball().image, Colour::Hex(0x10202A),
         Colour::Hex(0x2EC4B6)},
    };
}
