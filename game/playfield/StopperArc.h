// The stopper's outline as the physics sees it: a shallow arc cut into straight edges that are
// flat in the middle and steeper towards the ends, closed by the straight line between its ends
// (the bar's lower part is never met by a ball in play: below it balls are lost). A ball leaves
// at a wider angle the farther from the centre it lands, and never wider than the ends allow.
// One convex polygon, so the top has no seams between pieces.
#pragma once

#include <vector>

#include "engine/base/Vector.h"

// `size` is the stopper's width and height; the top edge sits at +height/2 in its middle.
// `endSlope` is the arc's slope at the very ends, in degrees. The `points` (an even count, so
// the middle edge is flat and a ball landing there goes straight back up) lie on the arc from
// left to right, the first and last at the bar's ends.
std::vector<engine::Vector> StopperOutline(engine::Vector size, float endSlope, int points);
