// Stored integers are 32-bit. Sums that could pass the range (the lifetime score adds the
// whole score on every point) stop at the limits instead of wrapping around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = a + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
