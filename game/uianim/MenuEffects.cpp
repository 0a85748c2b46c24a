#include "game/uianim/MenuEffects.h"

#include "game/uianim/RoutineWait.h"

void MenuEffects::Update() {
    if (isExecuting()) EffectUpdate();
}

Routine MenuEffects::startEffect() {
    // The routine may belong to another component than this one: check this one is still here.
    Ref<MenuEffects> self = this;
    co_await Wait::Seconds(secondsToWaitToStart);
    if (!self) co_return;
    engine::RoutineHandle running = StartRoutine(effect());
    while (StillRunning(running)) co_await Wait::NextFrame();
}

Routine MenuEffects::effect() {
    co_await Wait::NextFrame();
}
