// Drives a screen's canvas: each time the screen is shown its buttons become pressable and
// every element starts its entry sequence; on request the elements leave, the buttons lock
// and the screen hides after a fixed wait.
#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/uianim/MenuItems.h"

class MenuCan : public Component {
public:
    ZINTRA_COMPONENT(MenuCan)

    std::vector<Ref<MenuItems>> guiElements;
    float secondsToWaitBeforeDeactivating = 0;

    void activateCanvas();
    void deactivateCanvas();
    void activateCanvasButtons() { SetButtonsPressable(true); }
    void deactivateCanvasButtons() { SetButtonsPressable(false); }
    void disableAllSpawnEffects();
    void disableAllDisappearEffects();
    void spawnCanvasElements();

    void OnCreate() override;
    void OnEnable() override;
    ZINTRA_REFS(guiElements)

private:
    Routine ExitRoutine();
    void SetButtonsPressable(bool pressable);
};
