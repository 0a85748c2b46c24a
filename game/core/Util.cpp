#include "game/core/Util.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* kError = "error";

// Whole seconds of t fit a 32-bit integer (NaN and infinities do not).
bool Showable(float t) {
    return t >= -2147483648.0f && t < 2147483648.0f;
}

// A whole number with at least `zeros` digits, the minus sign in front of the padding.
std::string Padded(int64_t value, int zeros) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < zeros)
        digits.insert(0, static_cast<size_t>(zeros) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// At least two characters, zeros in front; a minus sign counts as one of them.
std::string TwoChars(int32_t value) {
    std::string s = std::to_string(value);
    return s.size() < 2 ? "0" + s : s;
}

enum class Part { M, S, T, H2, K };

struct Field {
    Part part;
    int zeros;  // the "0"s of the pattern; "#" adds none
};

struct Layout {
    std::string_view name;
    Field first, second;
    int fields;  // 2 or 3
    Field third;
};

// Layouts without a colon in their name show seconds and fraction with a colon between them.
constexpr std::array<Layout, 13> kLayouts{{
    {"00.0", {Part::S, 2}, {Part::T, 1}, 2, {}},
    {"#0.0", {Part::S, 1}, {Part::T, 1}, 2, {}},
    {"00.00", {Part::S, 2}, {Part::H2, 2}, 2, {}},
    {"00.000", {Part::S, 2}, {Part::K, 3}, 2, {}},
    {"#00.000", {Part::S, 2}, {Part::K, 3}, 2, {}},
    {"#0:00", {Part::M, 1}, {Part::S, 2}, 2, {}},
    {"#00:00", {Part::M, 2}, {Part::S, 2}, 2, {}},
    {"0:00.0", {Part::M, 1}, {Part::S, 2}, 3, {Part::T, 1}},
    {"#0:00.0", {Part::M, 1}, {Part::S, 2}, 3, {Part::T, 1}},
    {"0:00.00", {Part::M, 1}, {Part::S, 2}, 3, {Part::H2, 2}},
    {"#0:00.00", {Part::M, 1}, {Part::S, 2}, 3, {Part::H2, 2}},
    {"0:00.000", {Part::M, 1}, {Part::S, 2}, 3, {Part::K, 3}},
    {"#0:00.000", {Part::M, 1}, {Part::S, 2}, 3, {Part::K, 3}},
}};

// Every part in 32-bit floating point, cut towards minus infinity, never rounded.
int64_t PartOf(Part part, float t) {
    float v = 0;
    switch (part) {
        case Part::M:
            v = std::floor(t / 60.f);
            break;
        case Part::S:
            v = std::fmod(std::floor(t), 60.f);
            break;
        case Part::T:
            v = std::floor(std::fmod(t * 10.f, 10.f));
            break;
        case Part::H2:
            v = std::floor(std::fmod(t * 100.f, 100.f));
            break;
        case Part::K:
            v = std::floor(std::fmod(t * 1000.f, 1000.f));
            break;
    }
    return static_cast<int64_t>(v);  // whole and within ±2^31 / 60 for a showable t
}

std::string Text(const Field& f, float t) {
    return Padded(PartOf(f.part, t), f.zeros);
}

// Hours, minutes and seconds as both time texts count them.
struct Clock {
    int32_t hours, minutes, seconds, whole;
};

Clock ClockOf(float t) {
    int32_t whole = static_cast<int32_t>(t);
    int32_t inHour = static_cast<int32_t>(std::fmod(t, 3600.f));
    return {whole / 3600, inHour / 60, whole % 60, whole};
}

}  // namespace

std::string Util::FloatToTime(float toConvert, const char* format) {
    return format ? FloatToTime(toConvert, std::string_view(format))
                  : FloatToTime(toConvert, std::nullopt);
}

std::string Util::FloatToTime(float toConvert, std::optional<std::string_view> format) {
    if (!format) return kError;
    const float t = toConvert;
    if (*format == "custom") {
        if (!Showable(t)) return kError;
        Clock c = ClockOf(t);
        return TwoChars(c.hours) + ":" + TwoChars(c.minutes) + ":" + TwoChars(c.seconds);
    }
    for (const Layout& layout : kLayouts) {
        if (layout.name != *format) continue;
        if (!Showable(t)) return kError;
        // Appended piece by piece: `"." + Text(...)` inserts at the front of a temporary, which
        // GCC 12 at -O3 wrongly reports as an overlapping copy (-Wrestrict).
        std::string text = Text(layout.first, t);
        text += ':';
        text += Text(layout.second, t);
        if (layout.fields == 3) {
            text += '.';
            text += Text(layout.third, t);
        }
        return text;
    }
    return kError;
}

std::string Util::getDurationString(float seconds) {
    if (!Showable(seconds)) return kError;
    Clock c = ClockOf(seconds);
    if (c.whole >= -3599 && c.whole <= 3599)
        return std::to_string(c.minutes) + ":" + std::to_string(c.seconds);
    return std::to_string(c.hours) + ":" + std::to_string(c.minutes) + ":" +
           std::to_string(c.seconds);
}
