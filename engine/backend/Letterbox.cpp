/*
 * Fits a centred rectangle by keeping the side that limits it and deriving the other.
 */
#include "engine/backend/Letterbox.h"

#include <cmath>
#include <cstdint>

namespace engine {

PixelRect FitAspect(int width, int height, int aspectW, int aspectH) {
    if (width <= 0 || height <= 0 || aspectW <= 0 || aspectH <= 0) return {};
    PixelRect r;
    // Compare width/height with aspectW/aspectH without dividing.
    if (int64_t{width} * aspectH > int64_t{height} * aspectW) {
        // Too wide: 1000 x 960 at 9:16 keeps h 960, gets w 540 and x 230.
        r.h = height;
        r.w = static_cast<int>(std::lround(double(height) * aspectW / aspectH));
    } else {
        r.w = width;
        r.h = static_cast<int>(std::lround(double(width) * aspectH / aspectW));
    }
    r.x = (width - r.w) / 2;
    r.y = (height - r.h) / 2;
    return r;
}

Vector ToPointerSpace(const PixelRect& viewport, float x, float y) {
    // With y 0 and h 960, window y 100 becomes 860.
    return {x - viewport.x, viewport.h - (y - viewport.y)};
}

}  // namespace engine
