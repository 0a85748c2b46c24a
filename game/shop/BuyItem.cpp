/*
 * Decides on the first frame whether a skin is owned, from the shop's list of bought names or its
 * default flag, and carries out a purchase.
 */
#include "game/shop/BuyItem.h"

#include <algorithm>

#include "game/shop/BuyBallHandler.h"

void BuyItem::OnCreate() {
    sprite = GetComponent<engine::SpriteRenderer>();
    originalScale = transform().localScale;
}

void BuyItem::OnFirstFrame() {
    bool bought = false;
    if (auto* shop = BuyBallHandler::instance.get()) {
        std::vector<std::string> names = shop->GetBoughtItemsNames();
        bought = std::find(names.begin(), names.end(), object().name) != names.end();
    }
    // A default skin is owned even when its name is not in the list.
    unlocked = bought || unlockedByDefault;
}

void BuyItem::Buy() {
    unlocked = true;
    if (auto* renderer = sprite.get()) renderer->colour = Colour::White();
    if (auto* shop = BuyBallHandler::instance.get()) shop->UnlockShopItem(*this);
}
