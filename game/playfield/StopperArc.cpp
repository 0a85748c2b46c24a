/*
 * Samples a circular arc at equal angle steps, giving an empty outline for fewer than two points
 * or a slope that is not positive.
 */
#include "game/playfield/StopperArc.h"

#include <cmath>

std::vector<engine::Vector> StopperOutline(engine::Vector size, float endSlope, int points) {
    std::vector<engine::Vector> out;
    if (points < 2 || endSlope <= 0) return out;
    constexpr float kDegrees = 180 / 3.14159265f;
    const float end = endSlope / kDegrees;
    // Half the width equals radius times sin(end), which puts the arc's ends on the bar's ends:
    // width 1.2 at 30 degrees gives radius 1.2.
    const float radius = size.x / 2 / std::sin(end);
    const float top = size.y / 2;
    for (int k = 0; k < points; ++k) {
        float phi = -end + 2 * end * static_cast<float>(k) / static_cast<float>(points - 1);
        out.push_back({radius * std::sin(phi), top - radius + radius * std::cos(phi)});
    }
    return out;
}
