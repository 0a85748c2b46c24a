// The score line above the field: this game's score in the middle, the special points on the
// left and the best score on the right.
#pragma once

#include "engine/render/WorldText.h"
#include "game/core/Engine.h"

class FieldHud : public Component {
public:
    ZINTRA_COMPONENT(FieldHud)
    Ref<engine::WorldText> score;
    Ref<engine::WorldText> highScore;
    Ref<engine::WorldText> specialPoints;
    Ref<engine::WorldText> balls;  // the count of balls in play, by the spawn point

    void LateUpdate() override;
    void VisitRefs(engine::RefVisitor& visit) override {
        visit(score);
        visit(highScore);
        visit(specialPoints);
        visit(balls);
    }
};
