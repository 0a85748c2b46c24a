// Keeps the skin the player chose and opens the shop. Arrives with the shop; until a scene
// carries one, `instance` stays empty, the balls keep the picture of their template and the
// shop buttons only click.
#pragma once

#include "game/core/Engine.h"
#include "game/shop/BuyItem.h"

class BuyBallHandler : public Component {
public:
    static inline Ref<BuyBallHandler> instance;
    Ref<BuyItem> shopItemToUse;

    // Shows the shop screen, remembers the game state and sets it to `shop`. Stand-ins that
    // only carry a skin keep this empty.
    virtual void Activate() {}
};
