// The shop in the real game scene, driven through its buttons as a player taps them: the
// catalogue as built, the screen's labels and buttons, buying and choosing a skin, the balls
// wearing it, the choice kept over a restart, and no way in or out of the shop that strands
// the player.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "game/art/BallSkins.h"
#include "game/art/Palette.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameSelectMenu.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/shop/BuyBallHandler.h"
#include "game/shop/BuyBallMenu.h"
#include "game/shop/BuyItemHolder.h"
#include "support/FindBelow.h"
#include "support/SceneFixture.h"

using GameState = ZintraGameManger::GameState;

namespace {

using testing_support::FindBelow;

class ShopInGameTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        GameSelectMenu::startGameAfterReload = false;
        // Each frame takes the next step of the pointer's path: held or not, and where.
        backend.script = [this](engine::InputState& s) {
            bool held = held_;
            if (!path_.empty()) {
                held = path_.front().first;
                s.pointerPosition = path_.front().second;
                path_.pop_front();
            }
            s.pointerDown = held && !held_;
            s.pointerUp = !held && held_;
            s.pointerHeld = held_ = held;
            for (engine::Key k : keys_) s.keysDown[static_cast<int>(k)] = true;
            keys_.clear();
        };
    }
    void BuildGame() {
        Build(GameScene::Build);
        Frames(2);
    }

    // A tap on the named button of a shown screen: down in one frame, up in the next, then a
    // frame for what the click started. Fails when the button cannot be tapped.
    void Tap(const char* screen, const char* button) {
        SceneObject* root = scene->Find(screen);
        ASSERT_TRUE(root && root->activeInHierarchy()) << screen << " is not shown";
        SceneObject* b = FindBelow(*root, button);
        ASSERT_TRUE(b && b->activeInHierarchy()) << button << " is not shown";
        auto* face = b->GetComponentInChildren<engine::Button>();
        ASSERT_TRUE(face && face->pressable) << button;
        Frames(30);  // the screen's elements have popped in
        engine::UIRectArea area = face->GetComponent<engine::UIRect>()->screenRect();
        Vector middle{area.x + area.width / 2, area.y + area.height / 2};
        path_ = {{true, middle}, {false, middle}};
        Frames(3);
    }
    // A drag at height y (pixels from the bottom) from x to x + dx over `frames` frames.
    void Drag(float x, float dx, float y, int frames) {
        for (int i = 0; i <= frames; ++i) path_.push_back({true, {x + dx * i / frames, y}});
        path_.push_back({false, {x + dx, y}});
        Frames(frames + 2);
    }
    void Key(engine::Key k) {
        keys_.push_back(k);
        Frames(60);  // and the carousel settles
    }
    void EndTheGame() {
        MainGameHandler::instance->GameOver();
        Seconds(1.5);
    }

    bool Shown(const char* name) { return scene->Find(name)->activeInHierarchy(); }
    // Shown on the shop screen (the main menu has a play button too).
    bool OnShop(const char* name) {
        return FindBelow(*scene->Find("BallShop"), name)->activeInHierarchy();
    }
    GameState State() { return ZintraGameManger::instance->gameState; }
    BuyBallHandler& Shop() { return *BuyBallHandler::instance; }
    BuyItem& Item(const char* name) { return *scene->Find(name)->GetComponent<BuyItem>(); }
    std::string Label(const char* name) {
        return FindBelow(*scene->Find("BallShop"), name)->GetComponent<engine::UIText>()->text;
    }
    // The coin and the price beside it, switched on and off together.
    bool PriceShown() {
        bool coin = BuyBallMenu::instance->bottomSpecialPointImage->enabled();
        EXPECT_EQ(BuyBallMenu::instance->selectedItemPriceText->enabled(), coin);
        return coin;
    }
    bool InUseShown() {
        return FindBelow(*scene->Find("BallShop"), "InUse")
            ->GetComponent<engine::UIText>()
            ->enabled();
    }
    Colour PriceColour() { return BuyBallMenu::instance->selectedItemPriceText->colour; }
    // Whether every ball in play shows the picture of the named item.
    void ExpectBallsWear(const char* name) {
        auto& balls = HeroBallHandler::instance->ballList;
        ASSERT_FALSE(balls.empty());
        for (auto& ball : balls)
            EXPECT_EQ(ball->graphics->sprite, Item(name).sprite->sprite) << name;
    }

private:
    bool held_ = false;
    std::deque<std::pair<bool, Vector>> path_;
    std::vector<engine::Key> keys_;
};

TEST_F(ShopInGameTest, TheCatalogueHasTwelveOrMoreNamedSkinsAtRisingPrices) {
    BuildGame();
    const auto& items = Shop().shopItems;
    ASSERT_GE(items.size(), 12u);
    SceneObject* first =
        engine::Registry::objects().Get(BuyItemHolder::instance->transform().children().front());
    EXPECT_EQ(&items.front()->object(), first);
    EXPECT_TRUE(items.front()->unlockedByDefault);
    EXPECT_EQ(items.front()->price, 0);
    std::set<const engine::Image*> pictures;
    for (size_t i = 0; i < items.size(); ++i) {
        const BuyItem& item = *items[i];
        const std::string& name = item.object().name;
        SCOPED_TRACE(name);
        // Stored comma-separated, so a comma would split one name into two.
        EXPECT_EQ(name.find(','), std::string::npos);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(scene->Find(name), &item.object()) << "another object has this name";
        if (i > 0) {
            EXPECT_FALSE(item.unlockedByDefault);
            EXPECT_GT(item.price, items[i - 1]->price);
        }
        EXPECT_TRUE(pictures.insert(item.sprite->sprite.image.get()).second);
        EXPECT_EQ(item.sprite->colour, Colour::White());  // the skin's own colours
    }
    EXPECT_EQ(items.front()->sprite->sprite, art::BallSkin(art::Skin::Pearl));
}

TEST_F(ShopInGameTest, LockedSkinsWearALockAndTheFreeOneDoesNot) {
    BuildGame();
    for (auto& item : Shop().shopItems) {
        SceneObject* lock = FindBelow(item->object(), "Lock");
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->activeSelf(), !item->unlocked) << item->object().name;
    }
}

TEST_F(ShopInGameTest, GameOverToTheShopBackToTheMenuThenPlayGivesAFreshGame) {
    BuildGame();
    Tap("MainMenu", "PlayButton");
    ASSERT_EQ(State(), GameState::game);
    EndTheGame();
    ASSERT_TRUE(Shown("GameOver"));

    Tap("GameOver", "BallShopButton");
    EXPECT_EQ(State(), GameState::shop);
    EXPECT_TRUE(Shown("BallShop"));
    EXPECT_FALSE(Shown("GameOver"));
    Tap("BallShop", "BackButton");
    EXPECT_EQ(State(), GameState::gameover);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("BallShop"));

    Tap("MainMenu", "PlayButton");  // the scene reloads, then the new game starts
    Frames(2);
    EXPECT_EQ(scene->loadCount(), 2);
    EXPECT_EQ(State(), GameState::game);
    EXPECT_FALSE(MainGameHandler::instance->isGameOver);
    EXPECT_TRUE(Shown("GamePlayHud"));
    Frames(30);
    ExpectBallsWear("PEARL");
}

TEST_F(ShopInGameTest, BuyingAndChoosingASkinThenPlayingWearsItOnEveryBall) {
    engine::Prefs::SetInt(ScoreHandler::kSpecialPointsKey, 30);  // Tangerine's price exactly
    BuildGame();
    Tap("MainMenu", "BallShopButton");
    ASSERT_EQ(State(), GameState::shop);
    EXPECT_EQ(Label("Name"), "PEARL");
    EXPECT_TRUE(OnShop("PlayButton") && !OnShop("UnlockButton"));
    EXPECT_FALSE(PriceShown());
    EXPECT_TRUE(InUseShown());

    Key(engine::Key::Right);
    EXPECT_EQ(Label("Name"), "TANGERINE");
    EXPECT_EQ(Label("Price"), "30");
    EXPECT_TRUE(PriceShown());
    EXPECT_FALSE(InUseShown());
    EXPECT_EQ(PriceColour(), art::palette::kCurrency);  // exactly affordable
    EXPECT_EQ(Label("SpecialPoints"), "30");
    EXPECT_TRUE(OnShop("UnlockButton") && !OnShop("PlayButton"));
    Tap("BallShop", "UnlockButton");
    EXPECT_TRUE(Item("TANGERINE").unlocked);
    EXPECT_EQ(Label("SpecialPoints"), "0");
    EXPECT_TRUE(OnShop("PlayButton") && !OnShop("UnlockButton"));
    EXPECT_FALSE(PriceShown());
    EXPECT_FALSE(FindBelow(Item("TANGERINE").object(), "Lock")->activeSelf());

    Tap("BallShop", "PlayButton");
    EXPECT_EQ(State(), GameState::menu);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("BallShop"));
    EXPECT_EQ(engine::Prefs::GetString("SHOPITEMTOUSE"), "TANGERINE");

    Tap("MainMenu", "PlayButton");
    ASSERT_EQ(State(), GameState::game);
    Frames(30);
    for (int i = 0; i < 5; ++i) HeroBallHandler::instance->AddNewBall({0, 0});
    Frames(1);
    ExpectBallsWear("TANGERINE");
    // A choice made while balls are in play shows on all of them in the next frame.
    Shop().SetShopItemToUse(Item("PEARL"));
    Frames(1);
    ExpectBallsWear("PEARL");
}

TEST_F(ShopInGameTest, OneCoinShortLeavesTheSkinLockedAndTheBalanceAsItWas) {
    engine::Prefs::SetInt(ScoreHandler::kSpecialPointsKey, 29);
    BuildGame();
    Tap("MainMenu", "BallShopButton");
    Key(engine::Key::Right);
    Tap("BallShop", "UnlockButton");
    EXPECT_FALSE(Item("TANGERINE").unlocked);
    EXPECT_EQ(Label("SpecialPoints"), "29");
    EXPECT_TRUE(OnShop("UnlockButton") && PriceShown());
    EXPECT_EQ(PriceColour(), art::palette::kTooDear);
    EXPECT_FALSE(engine::Prefs::HasKey("BOUGHTITEMS"));
}

TEST_F(ShopInGameTest, TheChosenSkinSurvivesARestartOfTheGame) {
    engine::Prefs::SetInt(ScoreHandler::kSpecialPointsKey, 100);
    BuildGame();
    Tap("MainMenu", "BallShopButton");
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    Tap("BallShop", "UnlockButton");
    Tap("BallShop", "PlayButton");
    ASSERT_EQ(Shop().shopItemToUse->object().name, "MINT");

    BuildGame();  // a new run of the game on the same save
    EXPECT_EQ(Shop().shopItemToUse->object().name, "MINT");
    EXPECT_TRUE(Item("MINT").unlocked);
    EXPECT_FALSE(Item("TANGERINE").unlocked);
    EXPECT_FALSE(FindBelow(Item("MINT").object(), "Lock")->activeSelf());
    Tap("MainMenu", "PlayButton");
    Frames(30);
    ExpectBallsWear("MINT");
}

// The stopper's drag strip lies under the shop's buttons: a swipe there browses the row and
// must not move the hidden stopper, whose release would start slow motion in the menus.
TEST_F(ShopInGameTest, ASwipeLowInTheShopBrowsesAndLeavesTheFieldAlone) {
    BuildGame();
    Tap("MainMenu", "BallShopButton");
    float stopperX = BallStopper::instance->transform().position().x;
    Drag(400, -220, 50, 12);
    Frames(60);
    EXPECT_EQ(Shop().selectedItem->object().name, "TANGERINE");
    EXPECT_EQ(BallStopper::instance->transform().position().x, stopperX);
    EXPECT_EQ(engine::Time::timeScale, 1);
    Tap("BallShop", "BackButton");
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(Shown("MainMenu"));
}

TEST_F(ShopInGameTest, EscapeLeavesTheShopLikeItsBackButton) {
    BuildGame();
    Tap("MainMenu", "BallShopButton");
    Key(engine::Key::Escape);
    EXPECT_EQ(State(), GameState::menu);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("BallShop"));
    Key(engine::Key::Escape);  // outside the shop it does nothing
    EXPECT_TRUE(Shown("MainMenu"));
}

}  // namespace
