/*
 * Reads the source's volume once at creation and uses it as the loud end of both fades, which a
 * coroutine steps frame by frame.
 */
#include "game/audio/SlowMusic.h"

#include <algorithm>

void SlowMusic::OnCreate() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    bgMusicAudiosource = source;
    if (source) {
        currentVolume = source->volume;
        source->loop = true;
    }
    if (instance) {
        // Marked for removal before the source is enabled, so the copy never sounds.
        engine::Destroy(object());
        return;
    }
    instance = this;
    scene().KeepAcrossReload(object());
}

void SlowMusic::PlayMusic() {
    engine::AudioSource* source = bgMusicAudiosource.get();
    if (source && !source->isPlaying()) source->Play();
}

void SlowMusic::FadeMusic(bool inOut) {
    StartRoutine(fadeMusic(inOut));
}

Routine SlowMusic::fadeMusic(bool inout) {
    float progress = 0;
    const float fadeTime = 0.5f;
    while (true) {
        progress += engine::Time::deltaTime / fadeTime;
        co_await Wait::EndOfFrame();
        // Progress can overshoot 1 on the last step, so the clamp lands the volume exactly on its
        // target. With a fade of 0.5 seconds, a frame of 0.1 seconds adds 0.2.
        float t = std::clamp(progress, 0.f, 1.f);
        float from = inout ? 0.f : currentVolume, to = inout ? currentVolume : 0.f;
        if (auto* source = bgMusicAudiosource.get()) source->volume = from + (to - from) * t;
        if (progress > 1) co_return;
    }
}
