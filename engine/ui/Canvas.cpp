/*
 * Converts between screen pixels and canvas units with one scale factor, from which the canvas
 * size and pointer positions both follow. Enabling and disabling enter the canvas in UI's list and
 * take it out.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace engine {
float Canvas::ScaleFactor(float screenWidth, float screenHeight) const {
    // Written as a negated test so NaN is caught too; 1 keeps the divisions by the scale valid.
    if (!(screenWidth > 0 && screenHeight > 0 && referenceResolution.x > 0 &&
          referenceResolution.y > 0))
        return 1;
    float byWidth = std::log2(screenWidth / referenceResolution.x);
    float byHeight = std::log2(screenHeight / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // A 2160x1920 screen against 1080x1920 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector Canvas::Size(float screenWidth, float screenHeight) const {
    float scale = ScaleFactor(screenWidth, screenHeight);
    return {screenWidth / scale, screenHeight / scale};
}

float Canvas::scaleFactor() const {
    return ScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vector Canvas::size() const {
    return Size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vector Canvas::ScreenToCanvas(Vector pixels) const {
    float scale = scaleFactor();
    return {pixels.x / scale, pixels.y / scale};
}

void Canvas::OnEnable() {
    UI::Add(*this);
}

void Canvas::OnDisable() {
    UI::Remove(*this);
}

}  // namespace engine
