// Keeps the mixed output below full scale. Voices are mixed with headroom (each one scaled down
// before it is summed); the limiter gives the level back and pulls loud moments down smoothly
// instead of letting them clip: instant attack, a gentle release, so a burst of hits dips the
// sum for a moment rather than crackling.
#pragma once

#include <cstdint>

namespace engine {

class Limiter {
public:
    // `makeUp` undoes the headroom the voices were mixed with; `ceiling` is the highest
    // output level (of full scale); `releaseSeconds` is how long the gain takes to recover.
    Limiter(float makeUp, float ceiling, int sampleRate, float releaseSeconds = 0.15f);

    // Interleaved 16-bit frames of `channels` samples, processed in place.
    void Process(int16_t* samples, int frames, int channels);
    float gain() const { return gain_; }

private:
    float makeUp_;
    float ceiling_;
    float release_;  // per-frame step of the gain back towards 1
    float gain_ = 1;
};

}  // namespace engine
