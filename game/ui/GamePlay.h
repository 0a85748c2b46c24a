// The in-game display. Arrives with the screens; until then `instance` stays empty.
#pragma once

#include "game/core/Engine.h"

class GamePlay : public Component {
public:
    static inline Ref<GamePlay> instance;
};
