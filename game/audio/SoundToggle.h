// The M key (or the speaker sign) switches all sound off and on again; the choice is kept in
// the preference store and read back when the game starts.
#pragma once

#include "game/core/Engine.h"

class SoundToggle : public Component {
public:
    ZINTRA_COMPONENT(SoundToggle)
    static constexpr const char* kPrefKey = "SOUND_ENABLED";  // 1 on, 0 off; missing reads as on

    // Sound off when on, on when off; stored, and heard at once.
    static void Toggle();

    void OnCreate() override;
    void Update() override;
};
