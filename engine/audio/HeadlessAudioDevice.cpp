#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>

namespace engine {
namespace {
// Frame times summed in floating point land a hair off the clip length; this absorbs it.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

VoiceId HeadlessAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->length() <= 0) return 0;
    bool audible = audible_ < maxVoices_ || MakeRoom();
    // A loop without a place would stay silent for ever: that one is refused.
    if (!audible && loop) return 0;
    VoiceId id = nextId_++;
    if (nextId_ == 0) {
        nextId_ = 1;
        idsWrapped_ = true;
    }
    ++playsByName_[clip->name];
    ++playsStarted_;
    audible_ += audible ? 1 : 0;
    voices_.push_back({id, std::move(clip), std::clamp(volume, 0.f, 1.f), loop, 0.0, audible});
    return id;
}

bool HeadlessAudioDevice::MakeRoom() {
    auto oneShotHeard = [](const Voice& v) { return v.audible && !v.loop; };
    // Voices older than the last one silenced are silent or loops already: start after it.
    auto from = idsWrapped_ ? voices_.begin() : Lower(lastSilenced_);
    auto oldest = std::find_if(from, voices_.end(), oneShotHeard);
    if (oldest == voices_.end()) return false;
    oldest->audible = false;
    lastSilenced_ = oldest->id;
    --audible_;
    return true;
}

// Ids grow with every play, so the voices stay sorted by id and a lookup can halve its way in.
std::vector<HeadlessAudioDevice::Voice>::iterator HeadlessAudioDevice::Lower(VoiceId voice) {
    return std::lower_bound(voices_.begin(), voices_.end(), voice,
                            [](const Voice& v, VoiceId id) { return v.id < id; });
}

// Drops the voices from `first` on, which stable_partition has gathered at the end.
void HeadlessAudioDevice::Forget(std::vector<Voice>::iterator first) {
    for (auto it = first; it != voices_.end(); ++it) audible_ -= it->audible ? 1 : 0;
    voices_.erase(first, voices_.end());
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        audible_ -= v->audible ? 1 : 0;
        voices_.erase(voices_.begin() + (v - voices_.data()));
    }
}

bool HeadlessAudioDevice::IsAudible(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->audible;
}

bool HeadlessAudioDevice::IsPlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.f, 1.f);
}

void HeadlessAudioDevice::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.f, 1.f);
}

void HeadlessAudioDevice::Advance(float realSeconds) {
    for (auto& v : voices_) v.elapsed += realSeconds;
    Forget(std::stable_partition(voices_.begin(), voices_.end(), [](auto& v) {
        return v.loop || v.elapsed < v.clip->length() - kTimeTolerance;
    }));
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
    return const_cast<HeadlessAudioDevice*>(this)->Find(voice);
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId voice) {
    if (voice == 0) return nullptr;
    if (!idsWrapped_) {
        auto it = Lower(voice);
        return it != voices_.end() && it->id == voice ? &*it : nullptr;
    }
    // After four billion plays the ids have started again from 1: the order is gone.
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

}  // namespace engine
