// The double ball: one new ball under every ball in play. Lives beside PowerupsManager, which
// calls it when the power-up is armed.
#pragma once

#include "game/core/Engine.h"

class PowerUp_DoubleBall : public Component {
public:
    ZINTRA_COMPONENT(PowerUp_DoubleBall)

    void Activate();
};
