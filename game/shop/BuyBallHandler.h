// Keeps the skin the player chose. Arrives with the shop; until a scene carries one, `instance`
// stays empty and the balls keep the picture of their template.
#pragma once

#include "game/core/Engine.h"
#include "game/shop/BuyItem.h"

class BuyBallHandler : public Component {
public:
    static inline Ref<BuyBallHandler> instance;
    Ref<BuyItem> shopItemToUse;
};
