#include "game/scene/ShopBuilder.h"

#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "game/art/BallSkins.h"
#include "game/art/Palette.h"
#include "game/art/Sprites.h"
#include "game/art/UiSprites.h"
#include "game/core/FieldLayout.h"
#include "game/scene/BuildKit.h"
#include "game/scene/ScreenKit.h"
#include "game/scene/ShopCatalogue.h"
#include "game/screens/MenuHandler.h"
#include "game/shop/BallMoveHandler.h"
#include "game/shop/BuyBallCamera.h"
#include "game/shop/BuyBallHandler.h"
#include "game/shop/BuyBallMenu.h"
#include "game/shop/BuyItem.h"
#include "game/shop/BuyItemHolder.h"
#include "game/shop/LockedLook.h"
#include "game/shop/ShopCardHints.h"
#include "game/shop/ShopDesktopInput.h"

using engine::Scene;
namespace palette = art::palette;

namespace GameScene {
namespace {

// The stage sits far above the field, out of the field camera's sight.
constexpr Vector kStage{0, 60};
// The shop camera shows 8 world units top to bottom: 240 of the screens' reference pixels per
// unit, so an item enlarged to 1.8 units is 432 pixels wide and its neighbours, 1.6 units
// to either side, still show at the edges of the view.
constexpr float kShopHalfHeight = 4;
static_assert(kStage.y - kShopHalfHeight > FieldLayout::kScreenTopY,
              "the field camera never sees the shop's stage");
constexpr float kItemSize = 0.6f;
constexpr float kRowY = 0.5f;  // a little above the middle, clear of the name and the buttons
// Pixels of pointer movement to scroll units: on a 960-pixel-tall view the row follows the
// finger one to one (50 scroll units per world unit, 120 pixels per world unit).
constexpr float kScrollSensibility = 0.42f;

void BuildItem(Scene& s, SceneObject& holder, const shop_catalogue::Entry& entry, bool first) {
    SceneObject& o = s.CreateObject(entry.name, &holder.transform());
    AddSprite(o, art::BallSkin(entry.skin), {kItemSize, kItemSize}, Colour::White(), Order::Balls);
    auto& item = o.AddComponent<BuyItem>();
    item.price = entry.price;
    item.unlockedByDefault = first;
    SceneObject& lock = s.CreateObject("Lock", &o.transform());
    AddSprite(lock, art::SkinLock(), {kItemSize, kItemSize}, Colour::White(), Order::Effects);
    auto& look = o.AddComponent<LockedLook>();
    look.overlay = &lock;
}

void BuildStage(Scene& s) {
    SceneObject& stage = s.CreateObject("ShopStage");
    stage.transform().position(kStage);
    // The swipe first, so the carousel reads the swipe of the same frame.
    auto& swipe = stage.AddComponent<BallMoveHandler>();
    swipe.scrollSensibility = kScrollSensibility;
    swipe.enabled(false);
    stage.AddComponent<BuyBallHandler>();

    SceneObject& eye = s.CreateObject("ShopCamera", &stage.transform());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = kShopHalfHeight;
    camera.backgroundColour = palette::kShopBackground;
    camera.depth = 1;  // over the field's camera
    camera.enabled(false);
    eye.AddComponent<BuyBallCamera>();

    // A soft light behind the selected item and a shadow under it.
    SceneObject& light = s.CreateObject("ShopSpotlight", &stage.transform());
    light.transform().localPosition = {0, kRowY};
    AddSprite(light, art::BallGlow(), {4.2f, 4.2f}, palette::kShopSpotlight, Order::Field);
    SceneObject& shadow = s.CreateObject("ShopShadow", &stage.transform());
    shadow.transform().localPosition = {0, kRowY - 1.12f};
    AddSprite(shadow, art::BallGlow(), {2.2f, 0.34f}, palette::kShopShadow, Order::Lines);

    SceneObject& holder = s.CreateObject("ShopItems", &stage.transform());
    holder.transform().localPosition = {0, kRowY};
    holder.AddComponent<BuyItemHolder>();
    bool first = true;
    for (const shop_catalogue::Entry& entry : shop_catalogue::kItems) {
        BuildItem(s, holder, entry, first);
        first = false;
    }
}

BuyBallMenu& BuildScreen(Scene& s) {
    SceneObject& root = Screen(s, "BallShop", ScreenOrder::Shop, false);
    auto& screen = root.AddComponent<BuyBallMenu>();
    root.AddComponent<ShopDesktopInput>();
    float delay = 0;

    ButtonParts back = MakeButton(s, "BackButton", root, {160, -110}, {240, 120},
                                  art::UiButtonWide(), palette::kButton, "BACK", 50, palette::kText,
                                  Call(screen, &BuyBallMenu::OnBackButtonClick), kTopLeft);
    PopIn(*back.root, delay);
    auto& title = Text(s, "Title", root, {0, -240}, 96, palette::kText, "BALL SHOP", true,
                       engine::TextAlign::Center, kTop);
    PopIn(title.object(), delay += kStagger);

    SceneObject& purse = Node(s, "Purse", root, {-60, -110}, {300, 100}, kTopRight);
    purse.GetComponent<engine::UIRect>()->pivot = {1, 0.5f};
    PopIn(purse, delay);
    SceneObject& purseCoin = Node(s, "Coin", purse, {-100, 0}, {64, 64});
    Image(purseCoin, art::UiIconCoin(), palette::kCurrency);
    screen.specialPointsText = &Text(s, "SpecialPoints", purse, {-50, 0}, 64, palette::kCurrency,
                                     "0", true, engine::TextAlign::Left);
    auto* pointsRect = screen.specialPointsText->object().GetComponent<engine::UIRect>();
    pointsRect->pivot = {0, 0.5f};
    pointsRect->sizeDelta = {200, 84};

    auto& hint =
        Text(s, "SwipeHint", root, {0, 600}, 44, palette::kTextDim, "SWIPE TO BROWSE", false);
    PopIn(hint.object(), delay += kStagger);

    SceneObject& card = Node(s, "ItemCard", root, {0, -380}, {760, 250});
    PopIn(card, delay += kStagger);
    screen.selectedItemText = &Text(s, "Name", card, {0, 50}, 90, palette::kText);
    SceneObject& priceCoin = Node(s, "PriceCoin", card, {-70, -60}, {72, 72});
    screen.bottomSpecialPointImage = &Image(priceCoin, art::UiIconCoin(), palette::kCurrency);
    screen.selectedItemPriceText = &Text(s, "Price", card, {-20, -60}, 76, palette::kCurrency, "",
                                         true, engine::TextAlign::Left);
    auto* priceRect = screen.selectedItemPriceText->object().GetComponent<engine::UIRect>();
    priceRect->pivot = {0, 0.5f};
    priceRect->sizeDelta = {300, 100};
    auto& hints = root.AddComponent<ShopCardHints>();
    hints.priceText = screen.selectedItemPriceText;
    hints.affordableColour = palette::kCurrency;
    hints.unaffordableColour = palette::kTooDear;
    hints.inUseText = &Text(s, "InUse", card, {0, -60}, 50, palette::kBrickLow, "IN USE");

    // One of the two buttons shows at a time, in the same place; they pop in as one.
    SceneObject& actions = Node(s, "Actions", root, {0, -640}, {640, 200});
    PopIn(actions, delay += kStagger);
    ButtonParts unlock = MakeButton(
        s, "UnlockButton", actions, {0, 0}, {620, 190}, art::UiButtonWide(), palette::kCurrency,
        "UNLOCK", 84, palette::kBrickText, Call(screen, &BuyBallMenu::onUnlockButtonClick));
    ButtonParts play = MakeButton(s, "PlayButton", actions, {0, 0}, {620, 190}, art::UiButtonWide(),
                                  palette::kBrickLow, "USE THIS BALL", 68, palette::kBrickText,
                                  Call(screen, &BuyBallMenu::onPlayButtonClick));
    screen.unlockButton = unlock.root;
    screen.playButton = play.root;
    return screen;
}

}  // namespace

void BuildShop(Scene& scene, MenuHandler& menus) {
    BuildStage(scene);
    menus.buyBallMenu = &BuildScreen(scene);
}

}  // namespace GameScene
