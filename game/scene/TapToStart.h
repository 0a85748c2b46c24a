// The way into a game while the game has no menu screens: the first tap starts the game, and a
// tap after game over plays again on a fresh field. A hint text says so.
#pragma once

#include "engine/render/WorldText.h"
#include "game/core/Engine.h"

class TapToStart : public Component {
public:
    ZINTRA_COMPONENT(TapToStart)

    Ref<engine::WorldText> hint;
    Ref<engine::WorldText> subHint;
    float blinkPeriod = 1.2f;  // seconds of real time per blink

    void Update() override;
    void VisitRefs(engine::RefVisitor& visit) override {
        visit(hint);
        visit(subHint);
    }
};
