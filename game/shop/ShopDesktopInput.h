// Desktop habits in the open shop, on the shop screen's object so it runs only while the shop
// is shown: the mouse wheel and the Left and Right keys step the carousel one item, Escape
// acts as the back button. A step slides the row most of the way to the neighbour, so the
// neighbour becomes the nearest item and the carousel's own snap glides it the rest of the way.
#pragma once

#include "game/core/Engine.h"

class ShopDesktopInput : public Component {
public:
    ZINTRA_COMPONENT(ShopDesktopInput)

    // The share of the distance to the neighbour that a step jumps at once; above one half,
    // so that the neighbour is then the nearest item.
    float stepJump = 0.6f;

    void Update() override;
    // +1 the next item to the right, -1 the one to the left; nothing past either end.
    void Step(int direction);
};
