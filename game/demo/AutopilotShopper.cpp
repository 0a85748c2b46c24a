/*
 * Plans a shop visit one action per call from the live shop and score state, so the caller must
 * carry out each returned tap or key before asking again. GameStarted allows a new visit,
 * ShopButton decides whether one is due, and InShop steps the row to its target, unlocks it and
 * plays. wear_ carries the bought skin between those calls.
 */
#include "game/demo/AutopilotShopper.h"

#include <algorithm>

#include "game/demo/FindButton.h"
#include "game/session/ScoreHandler.h"
#include "game/shop/BuyBallHandler.h"
#include "game/shop/BuyBallMenu.h"

namespace {

engine::Button* ShopScreenButton(std::string_view name) {
    BuyBallMenu* screen = BuyBallMenu::instance.get();
    engine::Button* button = screen ? FindButton(screen->object(), name) : nullptr;
    // Null covers a missing, hidden or unpressable button alike, so the caller gets an empty
    // action and asks again.
    return button && button->isActiveAndEnabled() && button->pressable ? button : nullptr;
}

}  // namespace

void AutopilotShopper::GameStarted() {
    visited_ = false;
    ++gamesSinceVisit_;
}

engine::Button* AutopilotShopper::ShopButton(engine::SceneObject& screen) {
    if (!enabled || visited_) return nullptr;
    // With lookEveryGames at 5, the fifth GameStarted since the last visit makes a look due.
    bool look = lookEveryGames > 0 && gamesSinceVisit_ >= lookEveryGames;
    if (!look && !CheapestAffordableLocked()) return nullptr;
    // Tapped again until the shop opens: a button still popping in takes no tap.
    engine::Button* button = FindButton(screen, "BallShopButton");
    return button && button->isActiveAndEnabled() && button->pressable ? button : nullptr;
}

AutopilotShopper::Action AutopilotShopper::InShop() {
    visited_ = true;
    gamesSinceVisit_ = 0;
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    if (!shop) return {};
    BuyItem* selected = shop->selectedItem.get();
    if (BuyItem* wanted = wear_.get()) {
        if (selected != wanted) return StepTowards(*wanted);
        // Still locked after the tap on Unlock: the same button is offered until the skin is
        // unlocked.
        if (!wanted->unlocked) return {ShopScreenButton("UnlockButton"), {}};
        wear_.Reset();
        return {ShopScreenButton("PlayButton"), {}};
    }
    BuyItem* target = CheapestAffordableLocked();
    if (!target) return {ShopScreenButton("BackButton"), {}};
    if (selected != target) return StepTowards(*target);
    engine::Button* unlock = ShopScreenButton("UnlockButton");
    if (unlock) {
        // From here later calls take the wear_ branch above, so onBuy is told once per purchase.
        wear_ = target;
        if (onBuy) onBuy(target->object().name, target->price);
    }
    return {unlock, {}};
}

BuyItem* AutopilotShopper::CheapestAffordableLocked() {
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (!shop || !scores) return nullptr;
    BuyItem* cheapest = nullptr;
    for (const Ref<BuyItem>& ref : shop->shopItems) {
        BuyItem* item = ref.get();
        // A price equal to the points still counts as affordable.
        if (!item || item->unlocked || item->price > scores->specialPoints()) continue;
        if (!cheapest || item->price < cheapest->price) cheapest = item;
    }
    return cheapest;
}

AutopilotShopper::Action AutopilotShopper::StepTowards(BuyItem& target) {
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    const auto& items = shop->shopItems;
    auto index = [&items](const BuyItem* item) {
        auto is = [item](const Ref<BuyItem>& ref) { return ref.get() == item; };
        return std::find_if(items.begin(), items.end(), is) - items.begin();
    };
    // Target at index 3 with the selection at 1 gives Right.
    bool right = index(&target) > index(shop->selectedItem.get());
    return {nullptr, right ? engine::Key::Right : engine::Key::Left};
}
