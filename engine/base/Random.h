// Seedable random numbers shared by the whole game. The generator is our own (PCG32), so a
// seed gives the same draws on every compiler and standard library: replays rely on it.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // Where the generator stands: a replay of one game starts it where that game found it.
    struct State {
        uint64_t state = 0, inc = 0;
        bool operator==(const State&) const = default;
    };

    static void Seed(uint64_t seed);
    static State Save();
    static void Restore(State state);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    static float Value();  // [0, 1)
    static uint32_t Next();
};

}  // namespace engine
