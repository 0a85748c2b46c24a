// Hands the music to its source once it has been made on its thread, and starts it: the game
// opens at once and the music fades in a moment later.
#pragma once

#include <future>

#include "engine/audio/AudioSource.h"
#include "game/core/Engine.h"

class MusicLoader : public Component {
public:
    ZINTRA_COMPONENT(MusicLoader)
    std::shared_future<std::shared_ptr<const engine::AudioClip>> music;

    void Update() override;
};
