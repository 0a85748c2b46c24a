/*
 * Scales each frame by the make-up level times a gain that carries over from one call to the next,
 * so consecutive blocks join smoothly.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

Limiter::Limiter(float makeUp, float ceiling, int sampleRate, float releaseSeconds)
    : makeUp_(makeUp),
      ceiling_(ceiling * 32767.f),
      release_(1.f - std::exp(-1.f / (std::max(1, sampleRate) * releaseSeconds))) {}

void Limiter::Process(int16_t* samples, int frames, int channels) {
    for (int f = 0; f < frames; ++f) {
        int16_t* frame = samples + f * channels;
        int peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(int(frame[c])));
        float loud = peak * makeUp_;
        // With makeUp 4 and a ceiling of 29163, a peak of 16384 gives loud 65536 and needed 0.445.
        float needed = loud > ceiling_ ? ceiling_ / loud : 1.f;
        gain_ = needed < gain_ ? needed : gain_ + (1.f - gain_) * release_;
        // A release step can overshoot what this frame allows.
        if (gain_ > needed) gain_ = needed;
        float g = makeUp_ * gain_;
        for (int c = 0; c < channels; ++c)
            frame[c] =
                static_cast<int16_t>(std::lround(std::clamp(frame[c] * g, -32767.f, 32767.f)));
    }
}

}  // namespace engine
