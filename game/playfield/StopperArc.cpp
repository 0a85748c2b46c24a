#include "game/playfield/StopperArc.h"

#include <cmath>

std::vector<StopperPiece> StopperArcPieces(engine::Vector size, float endSlope, int pieces) {
    std::vector<StopperPiece> out;
    if (pieces < 1 || endSlope <= 0) return out;
    constexpr float kDegrees = 180 / 3.14159265f;
    const float end = endSlope / kDegrees;
    const float radius = size.x / 2 / std::sin(end);
    const float top = size.y / 2;
    auto point = [&](int k) {
        float phi = -end + 2 * end * static_cast<float>(k) / static_cast<float>(pieces);
        return engine::Vector{radius * std::sin(phi), top - radius + radius * std::cos(phi)};
    };
    // The boxes reach down to the bar's bottom edge at the ends, where the arc is lowest.
    const float depth = point(0).y + size.y / 2;
    for (int k = 0; k < pieces; ++k) {
        engine::Vector a = point(k), b = point(k + 1);
        engine::Vector along = b - a;
        float length = along.Magnitude();
        float angle = std::atan2(along.y, along.x);
        engine::Vector down{std::sin(angle), -std::cos(angle)};
        engine::Vector middle = (a + b) / 2;
        out.push_back({middle + down * (depth / 2), {length, depth}, angle * kDegrees});
    }
    return out;
}
