// The heavy ball's flame: a wide, flickering outer flame and a glow, on a child of the ball,
// shown whenever the ball's heavy trail (the flame's hot core) is. The ball switches that trail
// by the heavy-ball timer; this follows it.
#pragma once

#include "engine/render/TrailRenderer.h"
#include "game/core/Engine.h"

class FlameLook : public Component {
public:
    ZINTRA_COMPONENT(FlameLook)

    Ref<engine::TrailRenderer> core;   // the ball's heavy trail
    Ref<SceneObject> flame;            // shown with it
    Ref<engine::TrailRenderer> outer;  // its width flickers
    float outerWidth = 0.4f;
    float flicker = 0.22f;  // share of the width that comes and goes

    void LateUpdate() override;
    ZINTRA_REFS(core, flame, outer)

private:
    double clock_ = 0;
};
