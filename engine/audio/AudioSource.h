// Plays a clip from a scene object. A source plays one voice at a time (Play restarts it) plus
// any number of overlapping one-shots; disabling or destroying the source stops them all.
// Changes to `volume` reach the playing voice in LateUpdate, so within the frame they are made.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    ZINTRA_COMPONENT(AudioSource)
    AudioSource() = default;
    // A copy takes the settings, never the original's voices.
    AudioSource(const AudioSource& other);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0..1, before the master volume
    bool loop = false;
    bool playOnEnable = false;

    // Does nothing unless the source is enabled on an active object of a live scene.
    void Play();
    // Plays `oneShot` once at volume * volumeScale, beside whatever the source plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    // The voice started by Play is still sounding (one-shots do not count).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool CanPlay() const;

    VoiceId voice_ = 0;
    float appliedVolume_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
