// Makes a text blink: it fades from opaque white to clear and back, each half effectTime
// seconds of game time, for as long as its object is active.
#pragma once

#include "game/core/Engine.h"

class WannishEffect : public Component {
public:
    ZINTRA_COMPONENT(WannishEffect)

    float effectTime = 1;  // greater than 0

    Routine routineEffect();

    void OnEnable() override { StartRoutine(routineEffect()); }
};
