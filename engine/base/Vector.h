// Plain 3D vector in world units; the game lives in the x/y plane and z rides along.
#pragma once

#include <cmath>

namespace engine {

struct Vector {
    float x = 0, y = 0, z = 0;

    constexpr Vector() = default;
    constexpr Vector(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    static constexpr Vector zero() { return {0, 0, 0}; }
    static constexpr Vector one() { return {1, 1, 1}; }
    static constexpr Vector up() { return {0, 1, 0}; }

    constexpr Vector operator+(Vector o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector operator-(Vector o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector operator-() const { return {-x, -y, -z}; }
    constexpr Vector& operator+=(Vector o) { return *this = *this + o; }
    constexpr Vector& operator-=(Vector o) { return *this = *this - o; }
    constexpr bool operator==(const Vector&) const = default;

    // Component-wise product, used for scales.
    constexpr Vector Scaled(Vector o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A zero vector normalises to zero, so a ball at rest stays at rest.
    Vector Normalized() const {
        float m = Magnitude();
        return m > 0 ? *this / m : Vector{};
    }
    static Vector Lerp(Vector a, Vector b, float t) { return a + (b - a) * t; }
};

// Rotates (x, y) by the given angle in degrees about the z axis.
inline Vector RotateZ(Vector v, float degrees) {
    float r = degrees * 3.14159265358979f / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace engine
