// Runs the spawn loop of a game: the first ball at once, then a new brick row every 5 seconds
// of game time until the game is over.
#pragma once

#include "game/core/Engine.h"

class PlayManager : public Component {
public:
    ZINTRA_COMPONENT(PlayManager)
    static inline Ref<PlayManager> instance;
    static constexpr float kRowInterval = 5.f;

    void OnBeginGame();
    void OnCreate() override { instance = this; }

private:
    Routine SpawnLoop();
};
