/*
 * Plays the two scale phases once, from zero.
 */
#include "game/uianim/ZoomExpand.h"

void ZoomExpand::OnEnable() {
    transform().localScale = Vector::zero();
}

Routine ZoomExpand::startEffect() {
    transform().localScale = Vector::zero();
    reachedMaxDilatation = false;
    isFinished(false);
    isExecuting(true);
    // Ends after one frame, so the next effect in a chain starts while this one still grows.
    co_await Wait::NextFrame();
}

void ZoomExpand::OnBackAtRest() {
    isExecuting(false);
    isFinished(true);
}
