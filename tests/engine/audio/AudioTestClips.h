// Clips for the sound tests: silence of an exact length at a chosen sample rate.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace audio_test {

inline std::shared_ptr<engine::AudioClip> Clip(std::string name, double seconds,
                                               int sampleRate = 44100) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->samples.assign(size_t(seconds * sampleRate + 0.5), 0);
    return clip;
}

}  // namespace audio_test
