// Private to the physics bridge: how world units and engine ids travel through Box2D.
// Box2D keeps only numbers in its user data; pointers would dangle once an object goes.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/base/Vector.h"
#include "engine/scene/Handle.h"

namespace engine::physics {

static_assert(sizeof(uintptr_t) >= 8, "a handle must fit in Box2D's user data");

// Box2D metres per world unit. Box2D is tuned for moving things of 0.1 to 10 m; our balls are
// 0.2 units across, which is in range, so the world is simulated at its own size.
constexpr float kMetresPerUnit = 1.f;
constexpr float kUnitsPerMetre = 1.f / kMetresPerUnit;

// Box2D's default (1 m/s) turns slow bounces inelastic; a ball nudged along a wall must still
// bounce back at its own speed.
constexpr float kRestitutionThreshold = 0.01f * kMetresPerUnit;

// A collider shrunk to nothing (a scale animation starting at 0) must not give Box2D a shape
// without area: its mass would come out as NaN.
constexpr float kMinExtent = 0.001f;

constexpr float kDegrees = 180.f / b2_pi;

inline uintptr_t Pack(Handle h) {
    return (uintptr_t{h.generation} << 32) | h.index;
}
inline Handle Unpack(uintptr_t bits) {
    return {static_cast<uint32_t>(bits & 0xFFFFFFFFu), static_cast<uint32_t>(bits >> 32)};
}

inline b2Vec2 ToMetres(float x, float y) {
    return {x * kMetresPerUnit, y * kMetresPerUnit};
}
inline b2Vec2 ToMetres(Vector v) {
    return ToMetres(v.x, v.y);
}
inline Vector ToUnits(b2Vec2 v) {
    return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre};
}

}  // namespace engine::physics
