#include "engine/base/StrictNumber.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

template <typename T>
std::string Shown(T value) {
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

template <typename T>
std::string Range(T min, T max) {
    return " from " + Shown(min) + " to " + Shown(max);
}

template <typename T>
bool ReadFloating(std::string_view word, T min, T max, T& out, std::string& why) {
    T value{};
    const char* end = word.data() + word.size();
    // from_chars takes no '+' and no leading space, which is what we want of a strict reader.
    auto [at, ec] = std::from_chars(word.data(), end, value, std::chars_format::general);
    if (word.empty() || ec != std::errc() || at != end || !std::isfinite(value) || value < min ||
        value > max) {
        // Appended, not `"'" + std::string(word) + ...`: at -O3 GCC 12 wrongly reports that
        // front insert as an overlapping copy (-Wrestrict).
        why = std::string("'").append(word).append("' is not a number").append(Range(min, max));
        return false;
    }
    out = value;
    return true;
}

template <typename T>
std::string Exact(T value) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

template <typename T>
bool ReadIntegral(std::string_view word, T min, T max, T& out, std::string& why) {
    T value = 0;
    const char* end = word.data() + word.size();
    // from_chars takes a leading '-' for signed types only, no '+' and no space, and it
    // reports overflow instead of clamping.
    auto [at, ec] = std::from_chars(word.data(), end, value, 10);
    if (word.empty() || ec != std::errc() || at != end || value < min || value > max) {
        why =
            std::string("'").append(word).append("' is not a whole number").append(Range(min, max));
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool ReadWhole(std::string_view word, uint64_t min, uint64_t max, uint64_t& out, std::string& why) {
    return ReadIntegral<uint64_t>(word, min, max, out, why);
}

bool ReadInteger(std::string_view word, int64_t min, int64_t max, int64_t& out, std::string& why) {
    return ReadIntegral<int64_t>(word, min, max, out, why);
}

bool ReadDecimal(std::string_view word, double min, double max, double& out, std::string& why) {
    return ReadFloating(word, min, max, out, why);
}

bool ReadDecimal(std::string_view word, float min, float max, float& out, std::string& why) {
    return ReadFloating(word, min, max, out, why);
}

std::string ExactText(double value) {
    return Exact(value);
}

std::string ExactText(float value) {
    return Exact(value);
}

}  // namespace engine
