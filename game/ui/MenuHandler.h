// Switches the screens. Arrives with the screens; until a scene carries one, `instance` stays
// empty and a game runs without them.
#pragma once

#include "game/core/Engine.h"

class MenuHandler : public Component {
public:
    static inline Ref<MenuHandler> instance;
    virtual void ShowIGamePlayUI() = 0;
    virtual void ShowGameOverUI() = 0;
};
