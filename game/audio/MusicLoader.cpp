/*
 * Polls the clip's future without blocking the frame, and clears it after the handover so a result
 * is used once.
 */
#include "game/audio/MusicLoader.h"

#include <chrono>

void MusicLoader::Update() {
    if (!music.valid() || music.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->clip = music.get();
        if (source->playOnEnable && !source->isPlaying()) source->Play();
    }
    music = {};
}
