// Decides that the game is over and warns the player before it happens. Arrives with the
// playfield; until a scene carries one, `instance` stays empty and nothing ends a game.
#pragma once

#include "game/core/Engine.h"

class GameFinishedManager : public Component {
public:
    static inline Ref<GameFinishedManager> instance;
    bool gameOver = false;
};
