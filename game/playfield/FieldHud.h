// The count of balls in play, shown beside the stopper once there is more than one.
#pragma once

#include "engine/render/WorldText.h"
#include "game/core/Engine.h"

class FieldHud : public Component {
public:
    ZINTRA_COMPONENT(FieldHud)
    Ref<engine::WorldText> balls;

    void LateUpdate() override;
    ZINTRA_REFS(balls)
};
