// One ball skin of the shop. Arrives with the shop; the balls only read its picture.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/core/Engine.h"

class BuyItem : public Component {
public:
    Ref<engine::SpriteRenderer> sprite;  // its sprite is the ball skin
};
