// The online leaderboard. Arrives with the game services; until a scene carries one,
// `instance` stays empty and scores are not reported.
#pragma once

#include <cstdint>

#include "game/core/Engine.h"

class Leaderboard : public Component {
public:
    static inline Ref<Leaderboard> instance;
    virtual void reportScore(int64_t score) = 0;
    virtual void showLeaderboard() = 0;
};
