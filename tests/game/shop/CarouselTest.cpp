// The shop's catalogue and carousel: start-up with and without a stored choice, the bought-items
// record and its charge, the row's layout, the swipe and its per-frame decay, coasting and its
// stop at either end, the snap to the centre, the threefold enlargement, and opening and closing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shop/ShopDesktopInput.h"
#include "game/shop/ShopFixture.h"

using namespace shop_test;

namespace {

class CarouselTest : public ShopFixture {
protected:
    const std::vector<ItemRow> kRow = {
        {"Plain", 1, 0, true}, {"Red", 1, 10}, {"Blue", 1, 25}, {"Gold", 1, 40}, {"Star", 1, 60}};
    // Lays the row out again from a holder at x, every item at its own size.
    void PlaceHolder(float x) {
        Shop().resizeAllItems();
        BuyItemHolder::instance->transform().position({x, kShopCentre.y});
        Shop().SpawnShopItems(Shop().shopItems);
    }
    // Item `index` of kRow (2 apart: 1 wide, 1 between) on the centre.
    void Centre(int index) { PlaceHolder(kShopCentre.x - 2.f * index); }
};

TEST_F(CarouselTest, WithNothingStoredTheFirstChildIsWornAndOnlyFreeItemsAreUnlocked) {
    BuildShop(kRow);
    EXPECT_EQ(Shop().shopItemToUse.get(), &Item("Plain"));
    EXPECT_EQ(Shop().selectedItem.get(), &Item("Plain"));
    for (const ItemRow& entry : kRow)
        EXPECT_EQ(Item(entry.name).unlocked, entry.free) << entry.name;
    EXPECT_FALSE(engine::Prefs::HasKey("SHOPITEMTOUSE"));  // nothing written by reading
}

TEST_F(CarouselTest, AStoredChoiceIsRestoredAndAMissingOneFallsBackToTheFirstChild) {
    struct Case {
        const char* stored;
        const char* worn;
        bool hideBlue;  // an item taken out of the scene by deactivating it
    };
    for (Case c :
         {Case{"Blue", "Blue", false}, Case{"Gone", "Plain", false}, Case{"Blue", "Plain", true}}) {
        SCOPED_TRACE(std::string(c.stored) + (c.hideBlue ? " (hidden)" : ""));
        engine::Prefs::SetString("SHOPITEMTOUSE", c.stored);
        BuildShop(kRow, 0, [&](engine::Scene& s) {
            if (c.hideBlue) s.Find("Blue")->SetActive(false);
        });
        EXPECT_EQ(Shop().shopItemToUse->object().name, c.worn);
        EXPECT_EQ(engine::Prefs::GetString("SHOPITEMTOUSE"), c.stored);  // left as it was
    }
}

TEST_F(CarouselTest, PurchasesAreRecordedOnceEachAndChargedEveryTime) {
    BuildShop(kRow);
    Coins(100);
    Item("Red").Buy();
    EXPECT_EQ(engine::Prefs::GetString("BOUGHTITEMS"), "Red,");
    EXPECT_EQ(Coins(), 90);
    Item("Blue").Buy();
    EXPECT_EQ(engine::Prefs::GetString("BOUGHTITEMS"), "Red,Blue,");
    EXPECT_EQ(Coins(), 65);
    Shop().UnlockShopItem(Item("Red"));
    EXPECT_EQ(engine::Prefs::GetString("BOUGHTITEMS"), "Red,Blue,");
    EXPECT_EQ(Coins(), 55);  // charged again
    EXPECT_EQ(Shop().GetBoughtItemsNames(), (std::vector<std::string>{"Red", "Blue", ""}));

    // Bought items come back unlocked after a restart, the rest stay locked.
    BuildShop(kRow);
    for (const char* name : {"Plain", "Red", "Blue"}) EXPECT_TRUE(Item(name).unlocked) << name;
    EXPECT_FALSE(Item("Gold").unlocked);
}

TEST_F(CarouselTest, BuyingTurnsTheSpriteWhiteAndNothingElseTouchesItsColour) {
    BuildShop(kRow);
    auto& red = *Item("Red").sprite;
    red.colour = engine::Colour(0.5f, 0.5f, 0.5f, 0.5f);
    Frames(3);
    EXPECT_EQ(red.colour, engine::Colour(0.5f, 0.5f, 0.5f, 0.5f));
    Item("Red").Buy();
    EXPECT_EQ(red.colour, engine::Colour::White());
}

TEST_F(CarouselTest, ItemsAreLaidOutFromTheHolderWithAGapOfOneUnit) {
    BuildShop({{"A", 2}, {"B", 4}, {"C", 2}}, 0);
    EXPECT_FLOAT_EQ(X("A"), 0);
    EXPECT_FLOAT_EQ(X("B"), 4);
    EXPECT_FLOAT_EQ(X("C"), 8);
    EXPECT_FLOAT_EQ(Item("B").transform().position().y, kShopCentre.y);
}

TEST_F(CarouselTest, TheCatalogueFollowsTheSiblingOrderNotTheCreationOrder) {
    BuildShop({{"A", 1}, {"B", 1}, {"C", 1}}, 0, [](engine::Scene& s) {
        // C is taken off and put back, so it ends up after an item made later.
        SceneObject* c = s.Find("C");
        engine::Transform* parent = c->transform().parent();
        c->transform().SetParent(nullptr);
        SceneObject& front = s.CreateObject("Front", parent);
        front.AddComponent<engine::SpriteRenderer>().size = {1, 1};
        front.AddComponent<BuyItem>();
        c->transform().SetParent(parent);
    });
    std::vector<std::string> names;
    for (auto& item : Shop().shopItems) names.push_back(item->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Front", "C"}));
}

TEST_F(CarouselTest, ADragMovesTheRowByTheVariationOverFifty) {
    BuildShop(kRow);
    Shop().Activate();
    Centre(2);
    Hold(100);
    Frames(1);  // the first frame of a press computes nothing
    EXPECT_EQ(Swipe().positionVariation, 0);
    float before = HolderX();
    Hold(120);
    Frames(1);
    EXPECT_FLOAT_EQ(Swipe().positionVariation, 10);  // 20 px times 0.5
    EXPECT_FLOAT_EQ(Swipe().scrollPower, 10);
    EXPECT_NEAR(HolderX() - before, 0.2f, 1e-5f);
    Frames(1);  // held still: no movement this frame
    EXPECT_EQ(Swipe().positionVariation, 0);
}

// The decay is per frame: minus 3 towards zero, and zero once it rounds (halves to even)
// inside five.
TEST_F(CarouselTest, ScrollPowerDecaysByThreeEachFrameAndStopsBelowFive) {
    struct Case {
        float start;
        std::vector<float> then;
    };
    const Case cases[] = {
        {20, {17, 14, 11, 8, 5, 0}},
        {-20, {-17, -14, -11, -8, -5, 0}},
        {7.5f, {0}},        // 4.5 rounds to 4
        {8.5f, {5.5f, 0}},  // 5.5 rounds to 6: one more frame
        {-8.5f, {-5.5f, 0}},
    };
    BuildShop(kRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Swipe().scrollPower = c.start;
        for (float expected : c.then) {
            Swipe().decreaseScrollPower();
            EXPECT_FLOAT_EQ(Swipe().scrollPower, expected);
        }
    }
}

TEST_F(CarouselTest, AReleasedRowCoastsWithTheDecayingPowerThenSettles) {
    BuildShop(kRow);
    Centre(2);
    Swipe().enabled(true);
    Swipe().scrollPower = 20;
    std::vector<float> moves;
    for (int i = 0; i < 6; ++i) {
        float before = HolderX();
        Frames(1);
        moves.push_back(HolderX() - before);
    }
    const float expected[] = {17, 14, 11, 8, 5, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(moves[i], expected[i] / 50, 1e-4f) << i;
    // The row went 1.1 to the right: Red, which was 2 left of the centre, is nearest now.
    EXPECT_EQ(Shop().selectedItem.get(), &Item("Red"));
    EXPECT_EQ(Item("Red").transform().localScale, Vector(3, 3, 3));
}

TEST_F(CarouselTest, CoastingStopsAtOnceWhenTheNearestItemIsAnEnd) {
    for (int end : {0, 4}) {
        SCOPED_TRACE(end);
        BuildShop(kRow);
        Centre(end);
        Swipe().enabled(true);
        Swipe().scrollPower = end == 0 ? -400 : 400;  // would carry the row far past the end
        float before = HolderX();
        Frames(1);
        EXPECT_EQ(Swipe().scrollPower, 0);
        EXPECT_EQ(HolderX(), before);
        EXPECT_EQ(Shop().selectedItem.get(), &Item(kRow[end].name));
    }
}

// Items 2, 4 and 4 wide sit at -6, -2 and 3: B is nearest with dx = 2. Each frame covers ten
// times its length of the offset, every item alike, and the holder stays; a frame of a tenth of
// a second or more lands at once.
TEST_F(CarouselTest, TheNearestItemGlidesToTheCentre) {
    const std::vector<ItemRow> row = {{"A", 2}, {"B", 4}, {"C", 4}};
    struct Case {
        double frame;
        float firstStep;
    };
    for (Case c : {Case{1.0 / 60, 1.f / 3}, Case{0.1, 2}, Case{0.25, 2}}) {
        SCOPED_TRACE(c.frame);
        backend.frameSeconds_ = c.frame;
        BuildShop(row);
        PlaceHolder(-6);
        float holder = HolderX();
        std::vector<float> before;
        for (const ItemRow& entry : row) before.push_back(X(entry.name));
        Frames(1);
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_NEAR(X(row[i].name) - before[i], c.firstStep, 1e-4f) << row[i].name;
        EXPECT_EQ(HolderX(), holder);
        EXPECT_EQ(Shop().selectedItem.get(), &Item("B"));
    }
    backend.frameSeconds_ = 1.0 / 60;
    Frames(1);
    EXPECT_EQ(X("B"), kShopCentre.x);  // exactly on the centre, and stays there
}

TEST_F(CarouselTest, APressShrinksTheSelectedItemAndAStillReleaseEnlargesTheNearest) {
    BuildShop(kRow);
    Centre(2);
    Frames(2);
    EXPECT_EQ(Item("Blue").transform().localScale, Vector(3, 3, 3));
    Swipe().enabled(true);
    Hold(200);
    Frames(1);
    for (const ItemRow& entry : kRow)
        EXPECT_EQ(Item(entry.name).transform().localScale, Vector::one()) << entry.name;
    Hold(260);  // moves the row 0.6, then holds still for its last frame
    Frames(1);
    Frames(1);
    EXPECT_EQ(Item("Blue").transform().localScale, Vector::one());  // still held
    Release();
    Frames(1);
    EXPECT_EQ(Swipe().scrollPower, 0);
    BuyItem* nearest = Shop().getNearestItem();
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest, &Item("Blue"));
    EXPECT_EQ(Shop().selectedItem.get(), nearest);
    EXPECT_EQ(nearest->transform().localScale, Vector(3, 3, 3));
}

TEST_F(CarouselTest, NoItemWithinReachMeansNoNearestItem) {
    BuildShop(kRow, 200000);
    EXPECT_EQ(Shop().getNearestItem(), nullptr);
    Frames(2);  // and the carousel goes on without one
    EXPECT_EQ(Shop().selectedItem.get(), nullptr);
}

// Every step of opening and closing, seen from the shop screen as it is shown and hidden.
struct Probe : Component {
    ZINTRA_COMPONENT(Probe)
    static inline std::vector<std::string> seen;
    static std::string Now() {
        auto state = ZintraGameManger::instance->gameState;
        return std::to_string(static_cast<int>(state)) +
               (BuyBallCamera::instance->currentCamera->enabled() ? " camera" : "") +
               (BallMoveHandler::instance->enabled() ? " swipe" : "") +
               (engine::Input::multiTouchEnabled ? " multitouch" : "");
    }
    void OnEnable() override { seen.push_back("shown in " + Now()); }
    void OnDisable() override { seen.push_back("hidden in " + Now()); }
};

TEST_F(CarouselTest, OpeningAndClosingSwitchEverythingInOrderAndRestoreTheState) {
    Probe::seen.clear();
    BuildShop(kRow, 0, [](engine::Scene& s) { s.Find("ShopScreen")->AddComponent<Probe>(); });
    engine::Input::multiTouchEnabled = true;
    ZintraGameManger::instance->gameState = GameState::gameover;
    Shop().Activate();
    EXPECT_EQ(State(), GameState::shop);
    EXPECT_EQ(Shop().gameStateBeforeOpen, GameState::gameover);
    EXPECT_EQ(Probe::Now(), "3 camera swipe");
    Shop().Deactivate();
    EXPECT_EQ(State(), GameState::gameover);
    // Shown first, before anything else changed; hidden last, after everything else.
    EXPECT_EQ(Probe::seen,
              (std::vector<std::string>{"shown in 2 multitouch", "hidden in 2 multitouch"}));
}

TEST_F(CarouselTest, ClosingWhileCoastingKeepsTheRowCoastingUntilAnEnd) {
    BuildShop(kRow);
    Shop().Activate();
    Centre(2);
    Swipe().scrollPower = 60;
    Shop().Deactivate();
    float before = HolderX();
    Frames(1);
    EXPECT_FLOAT_EQ(Swipe().scrollPower, 60);  // no decay while the swipe input is off
    EXPECT_NEAR(HolderX() - before, 60.f / 50, 1e-5f);
    Frames(20);
    // The row ran right until the first item was nearest, and stopped there.
    EXPECT_EQ(Swipe().scrollPower, 0);
    EXPECT_EQ(Shop().selectedItem.get(), &Item("Plain"));
}

TEST_F(CarouselTest, WheelAndArrowKeysStepOneItemAndEscapeIsBack) {
    BuildShop(kRow, 0,
              [](engine::Scene& s) { s.Find("ShopScreen")->AddComponent<ShopDesktopInput>(); });
    Shop().Activate();
    auto settle = [&] { Frames(90); };
    settle();
    auto step = [&](std::vector<engine::Key> k, int notches) {
        keys = std::move(k);
        wheel = notches;
        settle();
        return Shop().selectedItem->object().name;
    };
    EXPECT_EQ(step({engine::Key::Left}, 0), "Plain");  // nothing before the first
    EXPECT_EQ(step({engine::Key::Right}, 0), "Red");
    EXPECT_NEAR(X("Red"), kShopCentre.x, 1e-3f);
    EXPECT_EQ(Item("Red").transform().localScale, Vector(3, 3, 3));
    EXPECT_EQ(Item("Plain").transform().localScale, Vector::one());
    EXPECT_EQ(step({}, -1), "Blue");  // scrolling down moves on
    EXPECT_EQ(step({}, 1), "Red");
    for (int i = 0; i < 5; ++i) step({engine::Key::Right}, 0);
    EXPECT_EQ(Shop().selectedItem->object().name, "Star");  // and stops at the last

    keys = {engine::Key::Escape};
    Frames(1);
    EXPECT_EQ(State(), GameState::menu);
    EXPECT_FALSE(Shown("ShopScreen"));
    EXPECT_TRUE(Shown("MainMenu"));
}

// The shop screen from the first frame it is open: exactly one of its two buttons, and the
// price with its coin only for a skin not yet owned.
TEST_F(CarouselTest, TheScreenShowsOneButtonAndThePriceOnlyForALockedSkinFromItsFirstFrame) {
    struct Case {
        int selected;
        bool locked;
    };
    for (Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.selected);
        BuildShop(kRow);
        Centre(c.selected);
        Frames(1);
        Shop().Activate();
        Frames(1);
        EXPECT_EQ(Screen().unlockButton->activeSelf(), c.locked);
        EXPECT_EQ(Screen().playButton->activeSelf(), !c.locked);
        EXPECT_EQ(Screen().bottomSpecialPointImage->enabled(), c.locked);
        EXPECT_EQ(Screen().selectedItemPriceText->enabled(), c.locked);
        EXPECT_EQ(Screen().selectedItemText->text, kRow[c.selected].name);
    }
}

}  // namespace
