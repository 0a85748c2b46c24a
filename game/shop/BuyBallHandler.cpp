/*
 * Moves the row in two ways: the holder follows the swipe while the pointer is down and while
 * scrollPower lasts, and once the power is zero the items themselves glide until the nearest is
 * centred. That item becomes selectedItem, which BuyBallMenu reads to show, sell or equip it.
 * OnFirstFrame has to measure the centre and lay out the row before Update can compare distances.
 * Activate and Deactivate work as a pair on the game state, touch mode, camera, swipe input and
 * shop screen.
 */
#include "game/shop/BuyBallHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/screens/MenuHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/shop/BallMoveHandler.h"
#include "game/shop/BuyBallCamera.h"
#include "game/shop/BuyBallMenu.h"
#include "game/shop/BuyItemHolder.h"

namespace {

// The item's place among its parent's children; a root object counts as the first.
int SiblingIndex(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    if (!parent) return 0;
    const auto& siblings = parent->children();
    auto at = std::find(siblings.begin(), siblings.end(), t.object().handle());
    return static_cast<int>(at - siblings.begin());
}

// An item without a sprite counts as zero wide, so only its neighbour's half width and the gap set
// its place.
float Width(const BuyItem& item) {
    const engine::SpriteRenderer* renderer = item.sprite.get();
    return renderer ? renderer->bounds().size().x : 0.f;
}

// Steps from `from` towards `to` by at most `maxStep`, landing exactly on `to` when closer.
Vector MoveTowards(Vector from, Vector to, float maxStep) {
    Vector offset = to - from;
    float distance = offset.Magnitude();
    // The zero test matters when maxStep is negative: the first test then fails at distance 0, and
    // the division below would be by zero.
    if (distance <= maxStep || distance == 0) return to;
    return from + offset / distance * maxStep;
}

void ShowShopScreen(bool shown) {
    MenuHandler* menus = MenuHandler::instance.get();
    BuyBallMenu* screen = menus ? menus->buyBallMenu.get() : nullptr;
    if (screen) screen->object().SetActive(shown);
}

void SwipeInput(bool on) {
    if (auto* swipe = BallMoveHandler::instance.get()) swipe->enabled(on);
}

}  // namespace

void BuyBallHandler::OnFirstFrame() {
    GetShopItemToUseFromPrefs();
    shopItems = GetShopItems();
    BuyBallCamera* shopCamera = BuyBallCamera::instance.get();
    if (engine::Camera* camera = shopCamera ? shopCamera->currentCamera.get() : nullptr) {
        Vector middle{static_cast<float>(engine::Screen::width() / 2),
                      static_cast<float>(engine::Screen::height() / 2)};
        centerScreen = camera->ScreenToWorldPoint(middle);
        centerScreen.x += camera->transform().localPosition.x;
    }
    SpawnShopItems(shopItems);
    if (!shopItems.empty()) selectedItem = shopItems.front();
}

void BuyBallHandler::Update() {
    const BallMoveHandler* swipe = BallMoveHandler::instance.get();
    // A new press brings the enlarged item back to its own size before the row moves.
    if (engine::Input::pointerDown()) resizeAllItems();
    if (engine::Input::pointerHeld()) {
        // With a sensibility of 1, a 25-pixel move shifts the row by 25 / 50 = 0.5 world units.
        if (swipe) MoveHolder(swipe->positionVariation / 50);
        // Selection and centring wait for the release, so selectedItem keeps its old value during
        // a drag.
        return;
    }
    BuyItem* nearest = getNearestItem();
    // Once the first or last item is the nearest, coasting stops; otherwise the row could run on
    // and leave the view empty.
    bool atAnEnd = nearest && !shopItems.empty() &&
                   (nearest == shopItems.front().get() || nearest == shopItems.back().get());
    if (atAnEnd)
        if (auto* moving = BallMoveHandler::instance.get()) moving->scrollPower = 0;
    // Read after the reset above, so a stop at an end goes on to the centring in this same frame.
    float power = swipe ? swipe->scrollPower : 0;
    // A power of 20 moves the row 0.4 units in a frame; BallMoveHandler then lowers it through 17,
    // 14, 11, 8 and 5 to 0.
    MoveHolder(power / 50);
    if (power != 0) return;
    selectedItem = nearest;
    moveNearestItemToCenter();
    enlargeSelectedItem();
}

void BuyBallHandler::MoveHolder(float dx) {
    BuyItemHolder* holder = BuyItemHolder::instance.get();
    if (!holder || dx == 0) return;
    Vector at = holder->transform().position();
    holder->transform().position({at.x + dx, at.y, at.z});
}

std::vector<Ref<BuyItem>> BuyBallHandler::GetShopItems() const {
    std::vector<BuyItem*> found = scene().FindObjectsOfType<BuyItem>();
    // Stable, so items with the same place under different parents keep the order the scene
    // returned them in. This order decides the layout and which items count as the ends.
    std::stable_sort(found.begin(), found.end(), [](const BuyItem* a, const BuyItem* b) {
        return SiblingIndex(a->transform()) < SiblingIndex(b->transform());
    });
    return {found.begin(), found.end()};
}

void BuyBallHandler::SpawnShopItems(const std::vector<Ref<BuyItem>>& items) {
    BuyItemHolder* holder = BuyItemHolder::instance.get();
    if (!holder) return;
    Vector at = holder->transform().position();
    const BuyItem* previous = nullptr;
    for (const Ref<BuyItem>& ref : items) {
        BuyItem* item = ref.get();
        if (!item) continue;
        // Positions are centres, so the step is both half widths plus the gap: widths 2 and 4 give
        // 1 + 2 + 1 = 4.
        if (previous) at.x += Width(*previous) / 2 + Width(*item) / 2 + 1;
        item->transform().position(at);
        previous = item;
    }
}

BuyItem* BuyBallHandler::getNearestItem() const {
    // Also the search limit: the result is null when no live item is closer than this, so callers
    // check for it.
    float best = 100000;
    BuyItem* nearest = nullptr;
    for (const Ref<BuyItem>& ref : shopItems) {
        BuyItem* item = ref.get();
        if (!item) continue;
        // Measures the full distance, not just x. The layout gives the items the same y and z, so
        // the nearest in x still wins.
        float distance = (item->transform().position() - centerScreen).Magnitude();
        // Strictly less, so of two equally near items the earlier in the row is kept.
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

// Every item moves by the same step, so the row keeps its spacing; the step is a tenth of a
// second's worth of the remaining offset, so the glide slows as it closes in.
void BuyBallHandler::moveNearestItemToCenter() {
    BuyItem* nearest = getNearestItem();
    if (!nearest) return;
    float dx = centerScreen.x - nearest->transform().position().x;
    // With dx = 2 and a frame of 0.02 s the step is 2 * 10 * 0.02 = 0.4. From 0.1 s upwards the
    // step covers the whole offset, and MoveTowards stops it from overshooting.
    float maxStep = std::abs(dx) * 10 * engine::Time::deltaTime;
    for (const Ref<BuyItem>& ref : shopItems) {
        BuyItem* item = ref.get();
        if (!item) continue;
        Vector at = item->transform().position();
        item->transform().position(MoveTowards(at, {at.x + dx, at.y, at.z}, maxStep));
    }
}

void BuyBallHandler::enlargeSelectedItem() {
    BuyItem* item = selectedItem.get();
    // Runs every frame while the row rests, so only an item still at its original scale is
    // enlarged; without the test it would triple each time.
    if (item && item->transform().localScale == item->originalScale)
        item->transform().localScale = item->originalScale * 3;
}

void BuyBallHandler::resizeAllItems() {
    for (const Ref<BuyItem>& ref : shopItems)
        if (BuyItem* item = ref.get()) item->transform().localScale = item->originalScale;
}

// Splits the stored list at its commas: "A,B," gives "A", "B" and an empty entry. Item names must
// not contain a comma, or they would come back in pieces.
std::vector<std::string> BuyBallHandler::GetBoughtItemsNames() const {
    std::string text = engine::Prefs::GetString(boughtShopItemsPrefString, "");
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(text.substr(start, comma - start));
    names.push_back(text.substr(start));  // after the last comma: an empty entry
    return names;
}

void BuyBallHandler::UnlockShopItem(BuyItem& item) {
    std::vector<std::string> names = GetBoughtItemsNames();
    const std::string& name = item.object().name;
    // A name already listed is not added again. The comma written after each name is the separator
    // GetBoughtItemsNames relies on.
    if (std::find(names.begin(), names.end(), name) == names.end())
        engine::Prefs::SetString(
            boughtShopItemsPrefString,
            engine::Prefs::GetString(boughtShopItemsPrefString, "") + name + ",");
    // Subtracts without comparing, so the caller must already know that the points cover the
    // price.
    if (auto* scores = ScoreHandler::instance.get())
        scores->specialPoints(scores->specialPoints() - item.price);
}

// The choice is stored by object name, and GetShopItemToUseFromPrefs looks it up by that name, so
// renaming an item's object loses a saved choice.
void BuyBallHandler::SetShopItemToUse(BuyItem& shopItem) {
    shopItemToUse = &shopItem;
    engine::Prefs::SetString(shopItemToUsePrefString, shopItem.object().name);
}

void BuyBallHandler::GetShopItemToUseFromPrefs() {
    BuyItemHolder* holder = BuyItemHolder::instance.get();
    // The fallback is the name of the holder's first child, used when no choice has been stored.
    std::string defaultName;
    if (holder && !holder->transform().children().empty())
        if (SceneObject* first = engine::Registry::objects().Get(holder->transform().children()[0]))
            defaultName = first->name;
    std::string name = engine::Prefs::GetString(shopItemToUsePrefString, defaultName);
    auto activeNamed = [this](const std::string& wanted) -> SceneObject* {
        SceneObject* found = scene().Find(wanted);
        // An object that is inactive, itself or through a parent, counts as not found.
        return found && found->activeInHierarchy() ? found : nullptr;
    };
    if (SceneObject* named = activeNamed(name)) {
        shopItemToUse = named->GetComponent<BuyItem>();
    } else if (!shopItemToUse) {
        // Reached only when the stored name finds no active object and no skin is set yet; a skin
        // already set is left alone.
        SceneObject* fallback = activeNamed(defaultName);
        shopItemToUse = fallback ? fallback->GetComponent<BuyItem>() : nullptr;
    }
}

void BuyBallHandler::Activate() {
    ShowShopScreen(true);
    if (auto* manager = ZintraGameManger::instance.get()) {
        // Saved before it is overwritten, for Deactivate to restore. A second Activate without a
        // Deactivate between them would save shop as the state to return to.
        gameStateBeforeOpen = manager->gameState;
        manager->gameState = ZintraGameManger::GameState::shop;
    }
    engine::Input::multiTouchEnabled = false;  // only one touch is tracked
    if (auto* camera = BuyBallCamera::instance.get()) camera->CameraActive(true);
    SwipeInput(true);
}

void BuyBallHandler::Deactivate() {
    // Returns to the state the shop was opened from, so opening it after a game over leads back to
    // gameover, not to menu.
    if (auto* manager = ZintraGameManger::instance.get()) manager->gameState = gameStateBeforeOpen;
    engine::Input::multiTouchEnabled = true;
    if (auto* camera = BuyBallCamera::instance.get()) camera->CameraActive(false);
    SwipeInput(false);
    ShowShopScreen(false);
}
