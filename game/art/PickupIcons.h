// The badges of the six pickups that stand in the brick rows: a dark disc in a ring of the
// pickup's own colour around a light symbol. They carry their colours, so draw them with a
// white renderer colour. 128x128 each, made on first use and shared from then on.
#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Vector.h"
#include "engine/render/Sprite.h"

namespace art {

enum class Pickup {
    AddBall,        // a ball and a plus
    HeavyBall,      // a big ball with a flame behind it
    Currency,       // a coin with a star
    BiggerStopper,  // a bar with arrows pointing out
    Blocker,        // a shield
    Shooter,        // three small balls rising
};
inline constexpr int kPickupCount = 6;

engine::Sprite PickupIcon(Pickup pickup);
// The ring's colour, for bursts and texts that go with the pickup.
engine::Colour PickupColour(Pickup pickup);

inline constexpr engine::Vector kPickupSize{0.62f, 0.62f};

}  // namespace art
