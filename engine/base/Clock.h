// The wall clock in UTC, replaceable so tests can set the date.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    // Seconds since 1970-01-01 00:00:00 UTC.
    static int64_t NowUtcSeconds();
    // Replaces the clock; an empty function restores the system clock.
    static void SetSource(std::function<int64_t()> source);
};

}  // namespace engine
