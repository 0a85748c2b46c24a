// RGBA colour with float channels in 0..1.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Holds a colour as four floats and works on it channel by channel, returning new values. Results
// are not clamped to 0..1, so a product may leave that range until ToByte limits it.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Colour() = default;
    constexpr Colour(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Colour White() { return {1, 1, 1, 1}; }
    static constexpr Colour Black() { return {0, 0, 0, 1}; }
    static constexpr Colour Red() { return {1, 0, 0, 1}; }
    static constexpr Colour Clear() { return {0, 0, 0, 0}; }
    // Bits above the low 24 are masked away, so alpha comes only from the second argument:
    // 0xFF8000 gives r 1, g 128/255, b 0.
    static constexpr Colour Hex(uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f,
                alpha};
    }

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour operator*(const Colour& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Blend from a to b; t is clamped to 0..1 channel by channel.
    static constexpr Colour Lerp(Colour a, Colour b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }

    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 128, and 1 gives 255.5,
    // cut to 255.
    static constexpr uint8_t ToByte(float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    }
};

}  // namespace engine
