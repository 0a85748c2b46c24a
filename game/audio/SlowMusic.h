// The background music: one looping source kept across scene reloads (the copy each reload
// brings along removes itself), with half-second fades in and out.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Engine.h"

class SlowMusic : public Component {
public:
    ZINTRA_COMPONENT(SlowMusic)
    static inline Ref<SlowMusic> instance;

    Ref<engine::AudioSource> bgMusicAudiosource;
    // The volume the scene gave the source: where a fade-in ends and a fade-out starts.
    float currentVolume = 1;

    void PlayMusic();
    void FadeMusic(bool inOut);
    Routine fadeMusic(bool inout);

    void OnCreate() override;
    ZINTRA_REFS(bgMusicAudiosource)
};
