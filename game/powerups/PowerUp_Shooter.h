// The shooter: while its timer runs, fires a copy of the shot template from the stopper every
// 1.5 seconds of game time.
#pragma once

#include "game/core/Engine.h"

class PowerUp_Shooter : public Component {
public:
    ZINTRA_COMPONENT(PowerUp_Shooter)

    Ref<SceneObject> tripleBalls;

    void OnFirstFrame() override;
    ZINTRA_REFS(tripleBalls)

private:
    // Runs for as long as the component lives, idling while the timer does.
    Routine shootRoutine();
    void Shoot();
};
