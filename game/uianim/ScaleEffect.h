// What the zoom and the pulse share: a resting size taken on creation, an overshoot, and a
// scale that moves towards a target at a fixed speed.
#pragma once

#include "game/uianim/MenuEffects.h"

class ScaleEffect : public MenuEffects {
public:
    Vector finalSize;
    float enlargmentVelocity = 0;
    float maxDilatationOffset = 0;
    bool reachedMaxDilatation = false;

    void OnCreate() override { finalSize = transform().localScale; }
    // Replaces the base's per-frame step: the animation runs here, not in EffectUpdate.
    void Update() override;

    // The scale's x and y moved towards `target` by at most `maxStep`, landing on it when
    // that close; the depth becomes 0.
    static Vector MoveScale(Vector current, Vector target, float maxStep);

protected:
    // Called when the scale has come back to finalSize.
    virtual void OnBackAtRest() = 0;
};
