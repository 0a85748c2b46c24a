/*
 * Mirrors the carousel's selected item on the shop screen and turns the button clicks into shop
 * actions. Update reads the selection from BuyBallHandler and the balance from ScoreHandler every
 * frame, so a swipe or a purchase shows without any notification. The item's unlocked flag decides
 * whether the unlock or the play button is offered.
 */
#include "game/shop/BuyBallMenu.h"

#include <string>

#include "game/screens/MenuHandler.h"
#include "game/screens/MenuSound.h"
#include "game/session/ScoreHandler.h"
#include "game/shop/BuyBallHandler.h"

namespace {

BuyItem* Selected() {
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    return shop ? shop->selectedItem.get() : nullptr;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    // Skips an object already in the wanted state, because Update calls this every frame.
    if (SceneObject* o = object.get(); o && o->activeSelf() != active) o->SetActive(active);
}

void ShowMainMenu() {
    if (auto* menus = MenuHandler::instance.get()) menus->ShowGameSelectUI();
}

}  // namespace

void BuyBallMenu::OnFirstFrame() {
    // Both buttons stay hidden until Update finds a selected item and knows which one applies.
    SetActive(unlockButton, false);
    SetActive(playButton, false);
}

void BuyBallMenu::Update() {
    BuyItem* item = Selected();
    if (!item) return;
    if (auto* text = selectedItemText.get()) text->text = item->object().name;
    if (auto* text = selectedItemPriceText.get()) text->text = std::to_string(item->price);
    if (auto* text = specialPointsText.get())
        if (auto* scores = ScoreHandler::instance.get())
            text->text = std::to_string(scores->specialPoints());
    bool locked = !item->unlocked;
    // The price label follows the coin only when the coin changes.
    if (auto* coin = bottomSpecialPointImage.get(); coin && coin->enabled() != locked) {
        coin->enabled(locked);
        if (auto* price = selectedItemPriceText.get()) price->enabled(locked);
    }
    // Hides one button before showing the other, so the two are not active together.
    SetActive(locked ? playButton : unlockButton, false);
    SetActive(locked ? unlockButton : playButton, true);
}

void BuyBallMenu::OnBackButtonClick() {
    PlayMenuClick();
    ShowMainMenu();
    // Showing the main menu does not hide the shop screen; Deactivate does.
    if (auto* shop = BuyBallHandler::instance.get()) shop->Deactivate();
}

void BuyBallMenu::onUnlockButtonClick() {
    PlayMenuClick();
    BuyItem* item = Selected();
    ScoreHandler* scores = ScoreHandler::instance.get();
    // Points equal to the price are enough. The check belongs here because UnlockShopItem
    // subtracts without one.
    if (item && scores && scores->specialPoints() >= item->price) item->Buy();
}

void BuyBallMenu::onPlayButtonClick() {
    PlayMenuClick();
    ShowMainMenu();
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    if (!shop) return;
    shop->Deactivate();
    // BuyBallHandler's Deactivate leaves selectedItem alone, so the choice can still be read after
    // closing.
    if (BuyItem* item = shop->selectedItem.get()) shop->SetShopItemToUse(*item);
}
