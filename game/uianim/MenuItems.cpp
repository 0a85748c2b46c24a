#include "game/uianim/MenuItems.h"

#include "game/uianim/RoutineWait.h"

void MenuItems::OnCreate() {
    canvasRenderer = GetComponent<engine::UIGraphic>();
    if (auto* renderer = canvasRenderer.get()) originalAlpha = renderer->alpha;
}

Routine MenuItems::spawn() {
    // The canvas runs this routine: the element itself may go while it waits.
    Ref<MenuItems> self = this;
    canvasRenderer = GetComponent<engine::UIGraphic>();
    // An exit without effects blanks the element; showing the screen again brings it back.
    if (auto* renderer = canvasRenderer.get()) renderer->alpha = originalAlpha;
    co_await Wait::Seconds(secondsToWaitToStart);
    for (size_t i = 0; self && i < spawnEffects.size(); ++i) {
        MenuEffects* effect = spawnEffects[i].get();
        if (!effect) continue;
        effect->Initialize();
        engine::RoutineHandle step = StartRoutine(effect->startEffect());
        while (StillRunning(step)) co_await Wait::NextFrame();
    }
}

void MenuItems::disappear() {
    if (disappearEffects.empty()) {
        if (auto* renderer = canvasRenderer.get()) renderer->alpha = 0;
        return;
    }
    for (auto& ref : disappearEffects)
        if (MenuEffects* effect = ref.get()) StartRoutine(effect->startEffect());
}

void MenuItems::OnDisable() {
    for (auto& ref : spawnEffects)
        if (MenuEffects* effect = ref.get()) effect->reset();
    for (auto& ref : disappearEffects)
        if (MenuEffects* effect = ref.get()) effect->reset();
}
