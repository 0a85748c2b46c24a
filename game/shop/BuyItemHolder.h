// The parent of every shop item, in display order: moving it moves the whole row. Its first
// child is the default skin.
#pragma once

#include "game/core/Engine.h"

class BuyItemHolder : public Component {
public:
    ZINTRA_COMPONENT(BuyItemHolder)
    static inline Ref<BuyItemHolder> instance;

    void OnCreate() override { instance = this; }
};
