// One ball skin of the shop: its price, whether the player owns it, and the sprite the balls
// copy when it is the chosen skin. Its scene object's name is its identity: shown to the player
// and stored in the preference store, so it must hold no comma.
#pragma once

#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Engine.h"

class BuyItem : public Component {
public:
    ZINTRA_COMPONENT(BuyItem)

    int32_t price = 0;
    Ref<engine::SpriteRenderer> sprite;  // its sprite is the ball skin
    Vector originalScale;
    bool unlocked = false;
    bool unlockedByDefault = false;

    // Marks the item bought and charges its price; the caller has checked the balance.
    void Buy();

    void OnCreate() override;
    void OnFirstFrame() override;
    ZINTRA_REFS(sprite)
};
