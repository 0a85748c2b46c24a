// The game area inside a window: the largest 9:16 rectangle centred in it, black bars around,
// and the mapping from window pixels to the game's pointer space (y measured from the bottom).
#pragma once

#include "engine/base/Vector.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// Largest rectangle of aspect aspectW:aspectH centred in a width x height area.
PixelRect FitAspect(int width, int height, int aspectW = 9, int aspectH = 16);

// A point in output pixels (origin top-left) as the game's pointer sees it: relative to the
// viewport, y up from its bottom edge. Points in the bars fall outside 0..w / 0..h.
Vector ToPointerSpace(const PixelRect& viewport, float x, float y);

}  // namespace engine
