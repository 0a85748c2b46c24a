/*
 * Draws all numbers from one shared generator, so each draw, whatever its kind, shifts the
 * sequence for the draws after it.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        // The mask turns a left shift of 32 into 0 when rot is 0; shifting a 32-bit value by 32 is
        // undefined.
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
};

Pcg32 generator;

}  // namespace

void Random::Seed(uint64_t seed) {
    generator.state = 0;
    // The increment must be odd for the state to pass through all 2^64 values.
    generator.inc = (seed << 1u) | 1u;
    generator.Next();
    generator.state += seed;
    generator.Next();
}

Random::State Random::Save() {
    return {generator.state, generator.inc};
}

void Random::Restore(State state) {
    generator.state = state.state;
    generator.inc = state.inc;
}

uint32_t Random::Next() {
    return generator.Next();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection sampling keeps the draw uniform for spans that do not divide 2^32.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    // For a span of 10, 2^32 % 10 is 6, so the six highest values are drawn again.
    do {
        r = generator.Next();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216, still below 1.
    return (generator.Next() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
