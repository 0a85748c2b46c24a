// Two hints on the shop screen's card beside what the screen itself shows: "in use" under the
// skin the balls wear now, and a price that turns from gold to a muted red while the player
// cannot afford it (the unlock button then only clicks).
#pragma once

#include "engine/ui/UIText.h"
#include "game/core/Engine.h"

class ShopCardHints : public Component {
public:
    ZINTRA_COMPONENT(ShopCardHints)

    Ref<engine::UIText> inUseText;
    Ref<engine::UIText> priceText;
    Colour affordableColour = Colour::White();
    Colour unaffordableColour = Colour::White();

    // After the screen's own per-frame work, so both show the same frame's item.
    void LateUpdate() override;
    ZINTRA_REFS(inUseText, priceText)
};
