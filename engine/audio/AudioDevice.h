// Where sounds go. The SDL backend mixes through SDL2_mixer; the headless backend keeps exact,
// deterministic timing (a clip plays for its length in real frame time) and makes no sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mono 16-bit PCM, made by the game's sound synthesis or loaded by a backend.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    float length() const { return sampleRate > 0 ? float(samples.size()) / sampleRate : 0.f; }
};

using VoiceId = uint32_t;  // 0 is never a voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
    // Advances by one frame of real time (the headless device ends clips here).
    virtual void Advance(float realSeconds) = 0;
    virtual int playingCount() const = 0;
};

}  // namespace engine
