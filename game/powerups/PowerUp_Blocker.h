// Shows the blocker object exactly while the blocker power-up runs.
#pragma once

#include "game/core/Engine.h"

class PowerUp_Blocker : public Component {
public:
    ZINTRA_COMPONENT(PowerUp_Blocker)

    Ref<SceneObject> blockerObject;

    void Update() override;
    ZINTRA_REFS(blockerObject)
};
