// The shop's swipe input: turns the pointer's horizontal movement into a scroll speed that
// follows the finger while it is held and then decays frame by frame. Enabled only while the
// shop is open; the carousel (BuyBallHandler) reads its values.
#pragma once

#include "game/core/Engine.h"

class BallMoveHandler : public Component {
public:
    ZINTRA_COMPONENT(BallMoveHandler)
    static inline Ref<BallMoveHandler> instance;

    float previousMousePosition = 0;  // pixels
    float positionVariation = 0;      // kept between presses
    bool isScrolling = false;
    float scrollPower = 0;
    float scrollSensibility = 1;  // scroll units per pixel

    void OnCreate() override { instance = this; }
    void Update() override;

    // Per frame, not per second: the speed falls by 3 each frame and stops once it rounds
    // below 5.
    void decreaseScrollPower();
};
