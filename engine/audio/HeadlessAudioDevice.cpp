#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {
// Frame times summed in floating point land a hair off the clip length; this absorbs it.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// Ids grow with every play; after four billion they start again, skipping any still playing.
VoiceId HeadlessAudioDevice::NextId() {
    do {
        if (++nextId_ == 0) nextId_ = 1;
    } while (voices_.count(nextId_));
    return nextId_;
}

VoiceId HeadlessAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->length() <= 0) return 0;
    bool audible = audible_ < maxVoices_ || MakeRoom();
    // A loop without a place would stay silent for ever: that one is refused.
    if (!audible && loop) return 0;
    VoiceId id = nextId_;
    NextId();
    ++playsByName_[clip->name];
    ++playsStarted_;
    audible_ += audible ? 1 : 0;
    const double endsAt = clock_ + clip->length() - kTimeTolerance;
    if (!loop) {
        ending_.push_back({endsAt, id});
        std::push_heap(ending_.begin(), ending_.end(), std::greater<>{});
        if (audible) heardOneShots_.push_back(id);
    }
    voices_.emplace(id,
                    Voice{std::move(clip), std::clamp(volume, 0.f, 1.f), loop, audible, endsAt});
    return id;
}

// The front of the queue may hold voices that have ended or been silenced: they are passed over
// once and for all.
void HeadlessAudioDevice::DropSilencedFront() {
    while (!heardOneShots_.empty()) {
        const Voice* v = Find(heardOneShots_.front());
        if (v && v->audible) return;
        heardOneShots_.pop_front();
    }
}

bool HeadlessAudioDevice::MakeRoom() {
    DropSilencedFront();
    if (heardOneShots_.empty()) return false;
    Voice* oldest = Find(heardOneShots_.front());
    heardOneShots_.pop_front();
    oldest->audible = false;
    --audible_;
    return true;
}

void HeadlessAudioDevice::Forget(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    audible_ -= it->second.audible ? 1 : 0;
    voices_.erase(it);
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    Forget(voice);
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
    clock_ += realSeconds;
    // An id in the queue may have been stopped, and even handed out again after a wrap: only
    // a voice whose own end has come goes.
    while (!ending_.empty() && ending_.front().at <= clock_) {
        std::pop_heap(ending_.begin(), ending_.end(), std::greater<>{});
        VoiceId id = ending_.back().voice;
        ending_.pop_back();
        if (const Voice* v = Find(id); v && !v->loop && v->endsAt <= clock_) Forget(id);
    }
    DropSilencedFront();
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
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
