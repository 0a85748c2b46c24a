// The sound device of the SDL backend: clips mixed by SDL2_mixer on a fixed set of channels.
// When every channel is busy a new voice takes the channel of the oldest non-looping voice;
// the voice that gave way goes on silently until its clip would have ended, as does a voice
// of a clip that already started a moment ago (a second copy in step with the first only adds
// loudness). So callers see every voice play its full length, however many they start.
// Voices are mixed with headroom and a limiter on the sum keeps the output from clipping.
// One device is open at a time (the mixer is process-wide).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int maxChannels = 64;
    // A voice of a clip that started on a channel less than this long ago goes on silently.
    static constexpr double mergeSeconds = 0.03;

    // Opens the default output; null with `error` set when there is none (the caller then
    // goes on silently).
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error, int channels = 32);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    void Advance(float realSeconds) override;
    int playingCount() const override;

    int channelCount() const { return static_cast<int>(channels_.size()); }
    // Playing on a channel of its own (not merged, not given way).
    bool IsAudible(VoiceId voice) const { return ChannelOf(voice) >= 0; }
    // Mixer volume (0..128) the channel of a playing voice was given; -1 if not playing.
    int MixerVolumeOf(VoiceId voice) const;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<uint8_t> samples;  // in the opened format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        uint32_t endsAtStart = 0;  // the channel's end count when this voice began
        uint64_t started = 0;
        bool loop = false;
        float volume = 1;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<const AudioClip> clip;  // kept alive while it may sound
        double startedAt = 0;                   // Now() when it began
    };
    // A voice without a channel, timed by the clock alone. Those waiting to end are kept in a
    // queue soonest first, so neither a play nor a lookup walks them, however many there are.
    struct SilentEnd {
        double endsAt;
        VoiceId voice;
        bool operator>(const SilentEnd& o) const { return endsAt > o.endsAt; }
    };

    SdlAudioDevice(int channels, int frequency, uint16_t format, int outputChannels);
    static double Now();
    VoiceId NextVoice();
    VoiceId PlaySilently(const AudioClip& clip);
    bool StartedMomentsAgo(const AudioClip* clip) const;
    void GiveWay(int channel);
    void KeepSilent(VoiceId voice, double endsAt);
    void DropEndedSilentVoices();
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    bool Convert(const AudioClip& clip, Converted& out) const;
    void Release(Converted& converted);
    void DropForgottenClips();
    int PickChannel() const;
    int ChannelOf(VoiceId voice) const;
    bool Busy(int channel) const;
    void ApplyVolume(int channel);

    std::vector<Channel> channels_;
    std::unordered_map<VoiceId, double> silent_;  // voice -> when it ends
    std::vector<SilentEnd> silentEnds_;           // a min-heap on endsAt
    std::unordered_map<VoiceId, int> channelOf_;  // voices given a channel, while they hold it
    Limiter limiter_;  // touched by the audio thread only, once the mixer has it
    std::unordered_map<const AudioClip*, Converted> converted_;
    int frequency_;
    uint16_t format_;
    int outputChannels_;
    float master_ = 1;
    VoiceId nextVoice_ = 1;
    uint64_t plays_ = 0;
    bool conversionFailureLogged_ = false;
};

}  // namespace engine
