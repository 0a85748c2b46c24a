// A pop-in: the element grows from nothing past its size by the overshoot and settles back.
// It stays invisible from its enabling until an effect list starts it.
#pragma once

#include "game/uianim/ScaleEffect.h"

class ZoomExpand : public ScaleEffect {
public:
    ZINTRA_COMPONENT(ZoomExpand)

    Routine startEffect() override;
    void OnEnable() override;

protected:
    void OnBackAtRest() override;
};
