// The stopper's top as the physics sees it: a shallow arc cut into straight pieces, flat in the
// middle and steeper towards the ends, so a ball leaves at a wider angle the farther from the
// centre it lands, and never wider than the ends allow. Each piece becomes a box collider whose
// top face is one chord of the arc; the boxes meet at the arc's points, so the top has no steps.
#pragma once

#include <vector>

#include "engine/base/Vector.h"

struct StopperPiece {
    engine::Vector centre;  // of the box, relative to the stopper's centre
    engine::Vector size;    // along the chord, and down from it
    float angle;            // degrees, counter-clockwise: the chord's slope
};

// `size` is the stopper's width and height; the top edge sits at +height/2 in its middle.
// `endSlope` is the arc's slope at the very ends, in degrees; `pieces` an odd count, so the
// middle piece is flat and a ball landing there goes straight back up.
std::vector<StopperPiece> StopperArcPieces(engine::Vector size, float endSlope, int pieces);
