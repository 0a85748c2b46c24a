// One animated element of a screen: its entry effects run one after another, its exit
// effects all at once. The canvas (MenuCan) tells it when.
#pragma once

#include <vector>

#include "engine/ui/UIGraphic.h"
#include "game/core/Engine.h"
#include "game/uianim/MenuEffects.h"

class MenuItems : public Component {
public:
    ZINTRA_COMPONENT(MenuItems)

    float secondsToWaitToStart = 0;
    std::vector<Ref<MenuEffects>> spawnEffects;
    std::vector<Ref<MenuEffects>> disappearEffects;
    Ref<engine::UIGraphic> canvasRenderer;
    float originalAlpha = 1;

    // The entry sequence, run by the canvas so that hiding the screen stops it.
    Routine spawn();
    void disappear();

    void OnCreate() override;
    void OnDisable() override;
    ZINTRA_REFS(spawnEffects, disappearEffects, canvasRenderer)
};
