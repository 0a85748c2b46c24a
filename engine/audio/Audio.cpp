/*
 * Keeps one device pointer and one master volume in a static built on first use, so every call
 * sees the same pair.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/HeadlessAudioDevice.h"

namespace engine {
namespace {

struct AudioState {
    AudioDevice* device = nullptr;
    HeadlessAudioDevice silent;
    float master = 1;
};

AudioState& state() {
    static AudioState s;
    return s;
}

}  // namespace

void Audio::SetDevice(AudioDevice* device) {
    auto& s = state();
    s.device = device;
    // The qualifier is needed because the parameter hides device(). After null this reaches the
    // silent device.
    Audio::device().SetMasterVolume(s.master);
}

AudioDevice& Audio::device() {
    auto& s = state();
    return s.device ? *s.device : s.silent;
}

float Audio::masterVolume() {
    return state().master;
}

void Audio::masterVolume(float volume) {
    auto& s = state();
    s.master = std::clamp(volume, 0.f, 1.f);
    device().SetMasterVolume(s.master);
}

}  // namespace engine
