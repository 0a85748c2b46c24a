/*
 * Refreshes both hints every frame from the shop's selected item and the player's points.
 */
#include "game/shop/ShopCardHints.h"

#include "game/session/ScoreHandler.h"
#include "game/shop/BuyBallHandler.h"

void ShopCardHints::LateUpdate() {
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    BuyItem* item = shop ? shop->selectedItem.get() : nullptr;
    // A missing item turns the label off, so an empty selection never matches an empty item in
    // use.
    if (engine::UIText* label = inUseText.get())
        label->enabled(item && item == shop->shopItemToUse.get());
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (engine::UIText* price = priceText.get(); price && item && scores)
        price->colour =
            scores->specialPoints() >= item->price ? affordableColour : unaffordableColour;
}
