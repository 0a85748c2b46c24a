// How a skin the player does not own looks in the shop: an overlay of its own (a dark veil
// and a padlock), shown while the item is locked. The item's sprite keeps the skin's own
// colours, so a skin bought in an earlier run looks the same as one bought just now.
#pragma once

#include "game/core/Engine.h"
#include "game/shop/BuyItem.h"

class LockedLook : public Component {
public:
    ZINTRA_COMPONENT(LockedLook)

    Ref<BuyItem> item;
    Ref<SceneObject> overlay;

    void OnCreate() override;
    // After the updates, so a purchase made this frame takes the lock off in the same frame.
    void LateUpdate() override;
    ZINTRA_REFS(item, overlay)
};
