// An axis-aligned box in world units, as a renderer covers it.
#pragma once

#include "engine/base/Vector.h"

namespace engine {

struct Bounds {
    Vector min;
    Vector max;

    Vector center() const { return (min + max) * 0.5f; }
    Vector size() const { return max - min; }
    bool Contains(Vector p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

}  // namespace engine
