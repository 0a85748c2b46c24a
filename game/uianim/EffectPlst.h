// A pulse: the element swells to its overshoot and back, again and again, until the canvas
// or its own disabling stops it; it then stays at whatever size it had reached.
#pragma once

#include "game/uianim/ScaleEffect.h"

class EffectPlst : public ScaleEffect {
public:
    ZINTRA_COMPONENT(EffectPlst)

    Routine startEffect() override;
    void OnEnable() override;

protected:
    void OnBackAtRest() override { reachedMaxDilatation = false; }
};
