#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>

namespace engine {
namespace {
// Frame times summed in floating point land a hair off the clip length; this absorbs it.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

VoiceId HeadlessAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume,
                                  bool loop) {
    if (!clip || clip->length() <= 0) return 0;
    if (static_cast<int>(voices_.size()) >= maxVoices_ && !MakeRoom()) return 0;
    VoiceId id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    ++playsByName_[clip->name];
    ++playsStarted_;
    voices_.push_back({id, std::move(clip), std::clamp(volume, 0.f, 1.f), loop, 0.0});
    return id;
}

bool HeadlessAudioDevice::MakeRoom() {
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](auto& v) { return !v.loop; });
    if (oldest == voices_.end()) return false;
    voices_.erase(oldest);
    return true;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](auto& v) { return v.id == voice; });
}

bool HeadlessAudioDevice::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
    for (auto& v : voices_)
        if (v.id == voice) v.volume = std::clamp(volume, 0.f, 1.f);
}

void HeadlessAudioDevice::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.f, 1.f); }

void HeadlessAudioDevice::Advance(float realSeconds) {
    for (auto& v : voices_) v.elapsed += realSeconds;
    std::erase_if(voices_, [](auto& v) {
        return !v.loop && v.elapsed >= v.clip->length() - kTimeTolerance;
    });
}

int HeadlessAudioDevice::PlaysOf(std::string_view clipName) const {
    auto it = playsByName_.find(std::string(clipName));
    return it == playsByName_.end() ? 0 : it->second;
}

float HeadlessAudioDevice::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.f;
}

const AudioClip* HeadlessAudioDevice::ClipOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->clip.get() : nullptr;
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

}  // namespace engine
