#include "game/uianim/EffectPlst.h"

void EffectPlst::OnEnable() {
    isFinished(true);
}

Routine EffectPlst::startEffect() {
    // The scale is left alone: a stopped pulse goes on from where it stood.
    reachedMaxDilatation = false;
    isFinished(false);
    isExecuting(true);
    co_await Wait::NextFrame();
}
