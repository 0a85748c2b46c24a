// The look of one power-up buy button: dimmed while the special points cannot pay its price,
// and an answer to every press: a pop when the power-up was bought, a shake and a red price
// when it could not be paid. The purchase itself is PowerupsManager.BuyPowerUp's. It sits on
// the button's face, which it shakes and swells; the button's root is left to the entry effects.
#pragma once

#include <cstdint>

#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/core/Engine.h"

class PowerUpBuyButton : public Component {
public:
    ZINTRA_COMPONENT(PowerUpBuyButton)

    int32_t powerUp = 0;  // the id PowerupsManager.BuyPowerUp takes
    Ref<engine::UIImage> face;
    Ref<engine::UIText> label;
    Ref<engine::UIText> price;
    Colour faceColour = Colour::White();
    Colour textColour = Colour::White();
    Colour refusedColour{1, 0.42f, 0.47f, 1};  // the price's colour when a press was refused

    // The special points pay for the power-up now.
    bool affordable() const;
    // Bound to the button: buys through the manager, then answers.
    void Press();

    void OnCreate() override;
    void Update() override;
    ZINTRA_REFS(face, label, price)

private:
    enum class Answer { None, Bought, Refused };
    Answer answer_ = Answer::None;
    float answerSeconds_ = 0;  // real time since the press: the HUD answers in slow motion too
    float baseX_ = 0;          // the face's place when still
};
