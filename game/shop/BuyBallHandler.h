// The ball shop's carousel and purchases: lays the catalogue out in a row, follows the swipe,
// lets the row coast and then glides the item nearest the centre of the shop view into place,
// three times its size. It keeps the skin the balls wear (`shopItemToUse`), records purchases
// in the preference store, and opens and closes the shop.
#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/session/ZintraGameManger.h"
#include "game/shop/BuyItem.h"

class BuyBallHandler : public Component {
public:
    ZINTRA_COMPONENT(BuyBallHandler)
    static inline Ref<BuyBallHandler> instance;

    Vector centerScreen;
    std::vector<Ref<BuyItem>> shopItems;
    Ref<BuyItem> selectedItem;
    Ref<BuyItem> shopItemToUse;
    std::string boughtShopItemsPrefString = "BOUGHTITEMS";
    std::string shopItemToUsePrefString = "SHOPITEMTOUSE";
    ZintraGameManger::GameState gameStateBeforeOpen = ZintraGameManger::GameState::menu;

    // Every active item of the scene, in the order of their places among their siblings.
    std::vector<Ref<BuyItem>> GetShopItems() const;
    // The row starts at the holder and runs right, one world unit between neighbours.
    void SpawnShopItems(const std::vector<Ref<BuyItem>>& items);
    BuyItem* getNearestItem() const;
    void moveNearestItemToCenter();
    void enlargeSelectedItem();
    void resizeAllItems();

    std::vector<std::string> GetBoughtItemsNames() const;
    void UnlockShopItem(BuyItem& item);
    void SetShopItemToUse(BuyItem& shopItem);
    void GetShopItemToUseFromPrefs();

    // Virtual so that screen tests can stand in for the shop.
    virtual void Activate();
    virtual void Deactivate();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void Update() override;
    ZINTRA_REFS(shopItems, selectedItem, shopItemToUse)

private:
    void MoveHolder(float dx);
};
