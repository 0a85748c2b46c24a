// Plays the game's sounds. Arrives with the audio; until a scene carries one, `instance` stays
// empty and the game is silent.
#pragma once

#include "game/core/Engine.h"

class SoundsManager : public Component {
public:
    static inline Ref<SoundsManager> instance;
    virtual void PlayGameOverSound() = 0;
    virtual void BallSpawnSound() = 0;
    virtual void PlayBallHitSound() = 0;
    virtual void PlayBallDeathSound() = 0;
    virtual void PlayConsumableSound() = 0;
};
