// Shares the game's message and link through the system's share sheet. Arrives with sharing;
// until a scene carries one, `instance` stays empty and the share button only clicks.
#pragma once

#include "game/core/Engine.h"

class ShareManager : public Component {
public:
    static inline Ref<ShareManager> instance;
    virtual void share() = 0;
};
