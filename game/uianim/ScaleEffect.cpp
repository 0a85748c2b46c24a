/*
 * Animates a scale in two phases, out to finalSize plus the overshoot and back to finalSize. The
 * subclass decides in OnBackAtRest whether that ends the effect or begins it again.
 */
#include "game/uianim/ScaleEffect.h"

#include <cmath>

Vector ScaleEffect::MoveScale(Vector current, Vector target, float maxStep) {
    float dx = target.x - current.x, dy = target.y - current.y;
    float distanceSq = dx * dx + dy * dy;
    // Landing exactly on the target is what lets Update compare x with ==. From (0, 0) to (3, 4)
    // the distance is 5: a step of 1 gives (0.6, 0.8), a step of 5 or more gives (3, 4).
    if (distanceSq == 0 || (maxStep >= 0 && distanceSq <= maxStep * maxStep))
        return {target.x, target.y, 0};
    float distance = std::sqrt(distanceSq);
    return {current.x + dx / distance * maxStep, current.y + dy / distance * maxStep, 0};
}

void ScaleEffect::Update() {
    if (!isExecuting()) return;
    Vector& scale = transform().localScale;
    float step = enlargmentVelocity * engine::Time::deltaTime;
    if (!reachedMaxDilatation) {
        float peakX = finalSize.x + maxDilatationOffset;
        scale = MoveScale(scale, {peakX, finalSize.y + maxDilatationOffset}, step);
        // Only x decides the end of a phase.
        if (scale.x == peakX) reachedMaxDilatation = true;
    } else {
        scale = MoveScale(scale, finalSize, step);
        if (scale.x == finalSize.x) OnBackAtRest();
    }
}
