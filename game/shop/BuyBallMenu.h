// The shop screen over the carousel: names the selected skin, shows its price and the
// player's coins, and offers back, unlock (buy the skin) and play (wear it). Exactly one of
// unlock and play is shown: unlock for a locked skin, play for an owned one.
#pragma once

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/Engine.h"

class BuyBallMenu : public Component {
public:
    ZINTRA_COMPONENT(BuyBallMenu)
    static inline Ref<BuyBallMenu> instance;

    Ref<engine::UIText> selectedItemText;
    Ref<engine::UIText> selectedItemPriceText;
    Ref<engine::UIText> specialPointsText;
    Ref<SceneObject> unlockButton;
    Ref<SceneObject> playButton;
    Ref<engine::UIImage> bottomSpecialPointImage;  // the coin beside the price

    void OnBackButtonClick();
    void onUnlockButtonClick();
    void onPlayButtonClick();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void Update() override;
    ZINTRA_REFS(selectedItemText, selectedItemPriceText, specialPointsText, unlockButton,
                playButton, bottomSpecialPointImage)
};
