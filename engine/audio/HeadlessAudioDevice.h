// A silent sound device with exact timing: a voice plays until its clip's length of real frame
// time has passed through Advance, a looping voice until it is stopped. Tests read its counts.
// Like the mixer, it has a limited number of audible voices; a voice that loses its place (or
// finds none) goes on silently for its length, so callers see every voice play to its end.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice : public AudioDevice {
public:
    // Like the SDL device, at most `maxVoices` are audible at once; a new voice then takes the
    // place of the oldest audible non-looping one, which goes on silently. Loops keep theirs.
    explicit HeadlessAudioDevice(int maxVoices = 32) : maxVoices_(maxVoices) {}

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    void Advance(float realSeconds) override;
    int playingCount() const override { return static_cast<int>(voices_.size()); }

    // Playing and holding one of the audible places.
    bool IsAudible(VoiceId voice) const;
    int audibleCount() const { return audible_; }

    // Voices started since the device was made (stolen and finished ones included).
    int playsStarted() const { return playsStarted_; }
    // Voices started with a clip of that name.
    int PlaysOf(std::string_view clipName) const;
    // The voice's own volume (before the master volume); 0 once it has stopped.
    float VolumeOf(VoiceId voice) const;
    // The clip a playing voice plays, or null.
    const AudioClip* ClipOf(VoiceId voice) const;

private:
    // Voices are found by id in a table; those that end by their clip wait in a queue soonest
    // first, and the audible one-shots in a second queue in the order they started, so no call
    // walks the voices, however many play.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        bool audible;
        double endsAt;  // on the device's clock; loops never end
    };
    struct Ending {
        double at;  // on the device's clock
        VoiceId voice;
        bool operator>(const Ending& o) const { return at > o.at; }
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    VoiceId NextId();
    bool MakeRoom();
    void Forget(VoiceId voice);
    void DropSilencedFront();

    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<Ending> ending_;         // a min-heap on `at`
    std::deque<VoiceId> heardOneShots_;  // audible one-shots, oldest first (stale ids skipped)
    std::unordered_map<std::string, int> playsByName_;  // bounded by the number of clip names
    double clock_ = 0;
    VoiceId nextId_ = 1;
    int maxVoices_;
    int playsStarted_ = 0;
    int audible_ = 0;
    float master_ = 1;
};

}  // namespace engine
