// Shares the game's message and link through the phone's share package, which opens its chooser
// at the end of the frame. The newest copy registers; each scene load brings its own.
#pragma once

#include <string>

#include "game/core/Engine.h"

class ShareManager : public Component {
public:
    ZINTRA_COMPONENT(ShareManager)
    static inline Ref<ShareManager> instance;

    std::string shareMessage;
    std::string link;

    virtual void share();

    void OnCreate() override { instance = this; }
};
