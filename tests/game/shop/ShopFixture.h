// A small shop on the test backend: the session's score and state, a screen switch with a main
// menu, a game-over screen and the shop screen, and a row of items of chosen widths under the
// holder, seen through the shop's camera. The swipe input updates before the carousel, so a
// frame's carousel step sees the swipe values of the same frame. The pointer is the test's.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/screens/GameFinished.h"
#include "game/screens/GameSelectMenu.h"
#include "game/screens/MenuHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/shop/BallMoveHandler.h"
#include "game/shop/BuyBallCamera.h"
#include "game/shop/BuyBallHandler.h"
#include "game/shop/BuyBallMenu.h"
#include "game/shop/BuyItem.h"
#include "game/shop/BuyItemHolder.h"
#include "support/SceneFixture.h"

namespace shop_test {

using GameState = ZintraGameManger::GameState;

struct ItemRow {
    std::string name;
    float width = 1;
    int price = 0;
    bool free = false;
};

// Where the shop looks: far from the field, as in the game.
inline constexpr Vector kShopCentre{0, 50, 0};

class ShopFixture : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        backend.script = [this](engine::InputState& s) {
            s.pointerDown = held && !wasHeld;
            s.pointerUp = !held && wasHeld;
            s.pointerHeld = held;
            s.pointerPosition = {pointerX, 300};
            s.wheel = wheel;
            for (engine::Key k : keys) s.keysDown[static_cast<int>(k)] = true;
            wasHeld = held;
            wheel = 0;
            keys.clear();
        };
    }

    // The scene; `more` adds to it before it loads (or changes what was built).
    void BuildShop(std::vector<ItemRow> rows, float holderX = 0,
                   std::function<void(engine::Scene&)> more = {}) {
        Build([=, this](engine::Scene& s) {
            SceneObject& session = s.CreateObject("GameManager");
            session.AddComponent<ScoreHandler>();
            session.AddComponent<ZintraGameManger>();

            auto& menus = s.CreateObject("Screens").AddComponent<MenuHandler>();
            menus.gameSelect = &s.CreateObject("MainMenu").AddComponent<GameSelectMenu>();
            SceneObject& over = s.CreateObject("GameOver");
            menus.gameFinished = &over.AddComponent<GameFinished>();
            over.SetActive(false);
            menus.buyBallMenu = &ShopScreen(s);

            SceneObject& logic = s.CreateObject("Shop");
            logic.AddComponent<BallMoveHandler>().scrollSensibility = 0.5f;
            logic.AddComponent<BuyBallHandler>();
            logic.GetComponent<BallMoveHandler>()->enabled(false);

            SceneObject& eye = s.CreateObject("ShopCamera");
            eye.transform().position(kShopCentre);
            eye.AddComponent<engine::Camera>().orthographicSize = 4;
            eye.AddComponent<BuyBallCamera>();
            eye.GetComponent<engine::Camera>()->enabled(false);

            SceneObject& holder = s.CreateObject("Holder");
            holder.transform().position({holderX, kShopCentre.y});
            holder.AddComponent<BuyItemHolder>();
            for (const ItemRow& entry : rows) {
                SceneObject& o = s.CreateObject(entry.name, &holder.transform());
                o.AddComponent<engine::SpriteRenderer>().size = {entry.width, entry.width};
                auto& item = o.AddComponent<BuyItem>();
                item.price = entry.price;
                item.unlockedByDefault = entry.free;
            }
            if (more) more(s);
        });
        Frames(1);
    }

    BuyBallHandler& Shop() { return *BuyBallHandler::instance; }
    BallMoveHandler& Swipe() { return *BallMoveHandler::instance; }
    BuyBallMenu& Screen() { return *BuyBallMenu::instance; }
    BuyItem& Item(const std::string& name) { return *scene->Find(name)->GetComponent<BuyItem>(); }
    float X(const std::string& name) { return Item(name).transform().position().x; }
    float HolderX() { return BuyItemHolder::instance->transform().position().x; }
    GameState State() { return ZintraGameManger::instance->gameState; }
    int Coins() { return ScoreHandler::instance->specialPoints(); }
    void Coins(int n) { ScoreHandler::instance->specialPoints(n); }
    bool Shown(const char* name) { return scene->Find(name)->activeInHierarchy(); }

    // The pointer: pressed or moved to x this frame, or let go.
    void Hold(float x) {
        held = true;
        pointerX = x;
    }
    void Release() { held = false; }

    bool held = false;
    bool wasHeld = false;
    float pointerX = 270;
    int wheel = 0;
    std::vector<engine::Key> keys;

private:
    static BuyBallMenu& ShopScreen(engine::Scene& s) {
        SceneObject& root = s.CreateObject("ShopScreen");
        auto& screen = root.AddComponent<BuyBallMenu>();
        auto text = [&](const char* name) {
            return &s.CreateObject(name, &root.transform()).AddComponent<engine::UIText>();
        };
        screen.selectedItemText = text("Name");
        screen.selectedItemPriceText = text("Price");
        screen.specialPointsText = text("Coins");
        screen.unlockButton = &s.CreateObject("UnlockButton", &root.transform());
        screen.playButton = &s.CreateObject("PlayButton", &root.transform());
        screen.bottomSpecialPointImage =
            &s.CreateObject("Coin", &root.transform()).AddComponent<engine::UIImage>();
        root.SetActive(false);
        return screen;
    }
};

}  // namespace shop_test
