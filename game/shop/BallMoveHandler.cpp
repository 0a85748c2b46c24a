#include "game/shop/BallMoveHandler.h"

#include <cmath>

#include "engine/input/Input.h"

void BallMoveHandler::Update() {
    decreaseScrollPower();
    if (!engine::Input::pointerHeld()) {
        isScrolling = false;
        return;
    }
    float x = engine::Input::pointerPosition().x;
    // The first frame of a press has no previous position to compare with.
    if (isScrolling)
        positionVariation = scrollPower = (x - previousMousePosition) * scrollSensibility;
    previousMousePosition = x;
    isScrolling = true;
}

void BallMoveHandler::decreaseScrollPower() {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (scrollPower > 0) {
        scrollPower -= 3;
        if (std::nearbyint(scrollPower) < 5) scrollPower = 0;
    } else if (scrollPower < 0) {
        scrollPower += 3;
        if (std::nearbyint(scrollPower) > -5) scrollPower = 0;
    }
}
