/*
 * Drives the object's localScale from one clip at a time. Play saves the current scale as the
 * base, LateUpdate advances the time and writes base times sample, and Stop puts the base back.
 */
#include "engine/render/Animation.h"

#include "engine/time/Time.h"

namespace engine {

void Animation::AddClip(AnimationClip newClip) {
    for (AnimationClip& c : clips_) {
        if (c.name == newClip.name) {
            c = std::move(newClip);
            return;
        }
    }
    clips_.push_back(std::move(newClip));
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    for (const AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play() {
    if (clip.empty()) return !clips_.empty() && Play(clips_.front().name);
    return Play(clip);
}

bool Animation::Play(const std::string& name) {
    const AnimationClip* found = GetClip(name);
    if (!found || !isActiveAndEnabled()) return false;
    // A clip cut short hands back the scale it started from, so punches never accumulate.
    Stop();
    // An index, not the pointer, is kept because AddClip may grow the vector and move the clips.
    playing_ = static_cast<int>(found - clips_.data());
    baseScale_ = transform().localScale;
    elapsed_ = 0;
    startFrame_ = Time::frameCount;
    Apply(0);
    return true;
}

void Animation::Stop() {
    if (!isPlaying()) return;
    transform().localScale = baseScale_;
    playing_ = -1;
}

void Animation::LateUpdate() {
    if (!isPlaying()) return;
    // The frame a clip starts shows its first key.
    if (Time::frameCount == startFrame_) return;
    elapsed_ += Time::deltaTime;
    // The end restores the base scale itself, whatever the last key holds.
    if (elapsed_ >= clips_[playing_].duration) {
        Stop();
        return;
    }
    Apply(elapsed_);
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Apply(float time) {
    // Computed from the base every time, so a base of 2 at multiplier 1.5 gives 3; scale changes
    // made elsewhere during a clip are overwritten.
    transform().localScale = baseScale_.Scaled(clips_[playing_].Sample(time));
}

}  // namespace engine
