// What a camera sees in a viewport of a given size: the mapping between world units, painter
// pixels (origin top-left, y down) and screen pixels (origin bottom-left, y up, as input gives).
#pragma once

#include "engine/base/Vector.h"

namespace engine {

struct CameraView {
    Vector centre;  // world point at the middle of the viewport
    float pixelsPerUnit = 1;
    float width = 0, height = 0;  // viewport, pixels

    Vector WorldToPixel(Vector w) const {
        return {width * 0.5f + (w.x - centre.x) * pixelsPerUnit,
                height * 0.5f - (w.y - centre.y) * pixelsPerUnit, 0};
    }
    Vector WorldToScreen(Vector w) const {
        return {width * 0.5f + (w.x - centre.x) * pixelsPerUnit,
                height * 0.5f + (w.y - centre.y) * pixelsPerUnit, 0};
    }
    Vector ScreenToWorld(Vector s) const {
        return {centre.x + (s.x - width * 0.5f) / pixelsPerUnit,
                centre.y + (s.y - height * 0.5f) / pixelsPerUnit, 0};
    }
    // Half the visible width in world units; follows the viewport's aspect.
    float halfWidth() const { return width * 0.5f / pixelsPerUnit; }
    float halfHeight() const { return height * 0.5f / pixelsPerUnit; }
};

}  // namespace engine
