/*
 * Starts voices on the device Audio returns at the time of the call and keeps only their ids,
 * which Stop, LateUpdate and isPlaying hand back to it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {
namespace {
float Clamped(float volume) {
    return std::clamp(volume, 0.f, 1.f);
}
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnEnable(other.playOnEnable) {}

bool AudioSource::CanPlay() const {
    const SceneObject& o = object();
    return enabled() && o.activeInHierarchy() && o.isLive() && !o.isDestroying();
}

void AudioSource::Play() {
    AudioDevice& device = Audio::device();
    // The old voice stops before the checks, so Play without a clip or on a disabled source still
    // silences it.
    if (voice_) device.Stop(voice_);
    voice_ = 0;
    if (!clip || !CanPlay()) return;
    appliedVolume_ = Clamped(volume);
    voice_ = device.Play(clip, appliedVolume_, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    AudioDevice& device = Audio::device();
    // Ended ids leave the list here, so it doesn't grow with every shot.
    std::erase_if(oneShots_, [&](VoiceId v) { return !device.IsPlaying(v); });
    if (VoiceId v = device.Play(std::move(oneShot), Clamped(volume * volumeScale), false))
        oneShots_.push_back(v);
}

void AudioSource::Stop() {
    AudioDevice& device = Audio::device();
    if (voice_) device.Stop(voice_);
    for (VoiceId v : oneShots_) device.Stop(v);
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return voice_ && Audio::device().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    // Compares clamped values: raising volume from 1 to 1.5 makes no device call.
    if (!voice_ || Clamped(volume) == appliedVolume_) return;
    appliedVolume_ = Clamped(volume);
    Audio::device().SetVolume(voice_, appliedVolume_);
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
