// The game's screens as the scene builds them: what each button does to the screens and the
// game state, the texts each screen refreshes, and the play button of a game already over.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/art/UiSprites.h"
#include "game/audio/SoundToggle.h"
#include "game/audio/SoundsManager.h"
#include "game/powerups/PowerupsManager.h"
#include "game/scene/ScreensBuilder.h"
#include "game/screens/GameFinished.h"
#include "game/screens/GamePlay.h"
#include "game/screens/GameSelectMenu.h"
#include "game/screens/MenuHandler.h"
#include "game/screens/PowerUpBuyButton.h"
#include "game/session/MainGameHandler.h"
#include "game/session/PlayManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/shop/BuyBallHandler.h"
#include "game/social/GameRatingHandler.h"
#include "game/social/ShareManager.h"
#include "platform/store/FakeStore.h"
#include "support/FindBelow.h"
#include "support/GameManagers.h"
#include "support/SceneFixture.h"

using GameState = ZintraGameManger::GameState;

namespace {

// What the fakes saw, kept outside the scene so a reload does not wipe it.
std::vector<std::string> calls;

// Writes into the same list as the shop and share fakes, so a test can check order as well as
// number: {"click", "shop"} means the sound came before the shop opened.
struct ClickCounter : SoundsManager {
    ZINTRA_COMPONENT(ClickCounter)
    void PlayMenuButtonSound() override { calls.push_back("click"); }
};
// The shop's opening as the shop does it: remember the state, then `shop`.
struct FakeShop : BuyBallHandler {
    ZINTRA_COMPONENT(FakeShop)
    GameState remembered = GameState::menu;
    // Makes BuyBallHandler::instance point at this fake, which is what lets the tests cast that
    // instance down to FakeShop and call Back().
    void OnCreate() override { instance = this; }
    void Activate() override {
        calls.push_back("shop");
        // Has to be read before the next line overwrites the state; the other way round, Back()
        // would restore `shop`.
        remembered = ZintraGameManger::instance->gameState;
        ZintraGameManger::instance->gameState = GameState::shop;
    }
    // The shop screen's back button.
    void Back() {
        MenuHandler::instance->ShowGameSelectUI();
        // Set after the menu call, so the remembered state is what remains whatever that call did
        // to it. After a game over this leaves the menu showing in state gameover.
        ZintraGameManger::instance->gameState = remembered;
    }
};
// Takes the place of the sharing component and only notes the call, so no real share is started
// from a test.
struct FakeShare : ShareManager {
    ZINTRA_COMPONENT(FakeShare)
    void OnCreate() override { instance = this; }
    void share() override { calls.push_back("share"); }
};

using testing_support::FindBelow;

// SetUp() prepares the stored values and BuildGame() then makes the scene; the helpers below look
// objects up in that scene, so they can be used only after a build.
class ScreensTest : public testing_support::SceneFixture, protected testing_support::GameManagers {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        // The list and the menu's flag are not part of a scene, so they would carry over from the
        // test before; a flag left true could start a game unasked.
        calls.clear();
        GameSelectMenu::startGameAfterReload = false;
        // Stored before a scene is built, so the game opens with a best of 42 and 9 special
        // points. The figures in the tests below follow from these two.
        engine::Prefs::SetInt(ScoreHandler::kHighScoreKey, 42);
        engine::Prefs::SetInt(ScoreHandler::kSpecialPointsKey, 9);
    }
    void BuildGame() {
        // The lambda captures only `this`, so it refers to no local of BuildGame() if it is run
        // after this method has returned, as on a reload.
        Build([this](engine::Scene& s) {
            AddManagers(s, kScores | kGameManager | kMainGame | kPlay, "GameManager");
            SceneObject& others = s.CreateObject("Neighbours");
            others.AddComponent<ClickCounter>();
            others.AddComponent<FakeShop>();
            others.AddComponent<FakeShare>();
            // Has to exist before BuildScreens(), which takes it by reference for the buy buttons.
            auto& powers = s.CreateObject("PowerUps").AddComponent<PowerupsManager>();
            GameScene::BuildScreens(s, powers);
        });
        Frames(1);
    }
    SceneObject& ScreenObject(const char* name) { return *scene->Find(name); }
    // Runs the button's listeners directly, with no pointer, layout or check that the screen is
    // showing or the button pressable. The Button may sit on a child of the named object, hence
    // the search in its children. A failed ASSERT leaves only this helper, not the calling test.
    void Press(const char* screen, const char* button) {
        SceneObject* b = FindBelow(ScreenObject(screen), button);
        ASSERT_TRUE(b) << button;
        auto* face = b->GetComponentInChildren<engine::Button>();
        ASSERT_TRUE(face);
        for (auto& listener : face->onClick) listener();
    }
    // Lists the active screens in this fixed order, so expected lists must keep to it. An empty
    // result means all three are hidden, as while the shop is open.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* name : {"MainMenu", "GamePlayHud", "GameOver"})
            if (ScreenObject(name).activeSelf()) shown.push_back(name);
        return shown;
    }
    GameState State() { return ZintraGameManger::instance->gameState; }
    // Ends the game by a direct call, with no brick or ball involved, then lets 1.1 s of frames
    // pass before the caller looks at the result.
    void EndTheGame() {
        MainGameHandler::instance->GameOver();
        Seconds(1.1);
    }
    // Searches below one screen because names repeat: "Score" and "HighScore" are both on the HUD
    // and on the game-over screen.
    std::string TextOf(const char* screen, const char* name) {
        return FindBelow(ScreenObject(screen), name)->GetComponent<engine::UIText>()->text;
    }
};

TEST_F(ScreensTest, EachButtonSwitchesScreensAndStateAsTheTableSays) {
    using Steps = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        const char* what;
        // When true, a game is played and ended before the presses, so they start from the
        // GameOver screen.
        bool gameOverFirst;
        Steps presses;  // screen, button
        // Holds only what the presses themselves caused; the set-up's own click is cleared away
        // first.
        std::vector<std::string> calls;
        GameState state;
        std::vector<std::string> shown;
        // The build itself counts as one load, so 1 means no reload and 2 means the press caused
        // one.
        int loads;
    };
    const Case cases[] = {
        {"menu: play",
         false,
         {{"MainMenu", "PlayButton"}},
         {"click"},
         GameState::game,
         {"GamePlayHud"},
         1},
        {"menu: ball shop",
         false,
         {{"MainMenu", "BallShopButton"}},
         {"click", "shop"},
         GameState::shop,
         {},
         1},
        {"menu: rate",
         false,
         {{"MainMenu", "RateButton"}},
         {"click"},
         GameState::menu,
         {"MainMenu"},
         1},
        {"the game ends", true, {}, {}, GameState::gameover, {"GameOver"}, 1},
        {"game over: ball shop",
         true,
         {{"GameOver", "BallShopButton"}},
         {"click", "shop"},
         GameState::shop,
         {},
         1},
        {"game over: scoreboard",
         true,
         {{"GameOver", "ScoreboardButton"}},
         {"click"},
         GameState::gameover,
         {"GameOver"},
         1},
        {"game over: share",
         true,
         {{"GameOver", "ShareButton"}},
         {"click", "share"},
         GameState::gameover,
         {"GameOver"},
         1},
        {"game over: play reloads, silently",
         true,
         {{"GameOver", "PlayButton"}},
         {},
         GameState::menu,
         {"MainMenu"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row, so no row inherits the screens or state the one before left
        // behind. The stored values do carry over, since SetUp() runs once for the whole table.
        BuildGame();
        EXPECT_EQ(Shown(), std::vector<std::string>{"MainMenu"});
        if (c.gameOverFirst) {
            Press("MainMenu", "PlayButton");
            EndTheGame();
        }
        // Drops the click of the "play" press above; otherwise the share row would see click,
        // click, share.
        calls.clear();
        for (auto [screen, button] : c.presses) Press(screen, button);
        // A reload waits for the end of the frame, so the row that expects two loads needs this
        // frame before the checks.
        Frames(1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(scene->loadCount(), c.loads);
    }
}

// Screen and state differ here: the main menu is up while the state still says gameover. The next
// test presses play from exactly this position.
TEST_F(ScreensTest, ShopBackAfterGameOverShowsTheMenuInTheRememberedState) {
    BuildGame();
    Press("MainMenu", "PlayButton");
    EndTheGame();
    Press("GameOver", "BallShopButton");
    static_cast<FakeShop*>(BuyBallHandler::instance.get())->Back();
    EXPECT_EQ(Shown(), std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(State(), GameState::gameover);
}

TEST_F(ScreensTest, PlayInAFinishedGameReloadsThenStartsAFreshGame) {
    BuildGame();
    Press("MainMenu", "PlayButton");
    EXPECT_EQ(scene->loadCount(), 1);  // a fresh scene plays at once
    EndTheGame();
    Press("GameOver", "BallShopButton");
    static_cast<FakeShop*>(BuyBallHandler::instance.get())->Back();
    ASSERT_TRUE(MainGameHandler::instance->isGameOver);
    calls.clear();

    // The finished game cannot be played on, so this press only asks for a reload and leaves
    // startGameAfterReload to tell the new scene's menu to start the game.
    Press("MainMenu", "PlayButton");
    EXPECT_EQ(calls, std::vector<std::string>{"click"});
    EXPECT_EQ(engine::Prefs::GetInt(ZintraGameManger::kGamesPlayedKey), 1);  // not counted yet
    Frames(1);  // the reload at the end of this frame
    EXPECT_EQ(scene->loadCount(), 2);
    Frames(1);  // the new menu's first update
    EXPECT_EQ(State(), GameState::game);
    EXPECT_FALSE(MainGameHandler::instance->isGameOver);
    EXPECT_EQ(engine::Prefs::GetInt(ZintraGameManger::kGamesPlayedKey), 2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"GamePlayHud"});
    EXPECT_EQ(calls, std::vector<std::string>{"click"});  // no second click
    // The flag must be used up by that one start, or a later reload would start a game by itself.
    EXPECT_FALSE(GameSelectMenu::startGameAfterReload);

    // And that game ends like any other.
    EndTheGame();
    EXPECT_EQ(Shown(), std::vector<std::string>{"GameOver"});
}

TEST_F(ScreensTest, RateOpensTheStorePageOnEveryPressAndLeavesThePromptAlone) {
    platform::ScopedFakeStore store;
    BuildGame();
    for (int i = 0; i < 3; ++i) Press("MainMenu", "RateButton");
    // The expected address is read from the component, so the test holds no copy of it.
    std::string url = GameRatingHandler::instance->androidAppStoreUrl;
    EXPECT_EQ(store.fake.opened, std::vector<std::string>(3, url));
    // Neither key may appear after three presses: the button must leave no trace in the stored
    // values of the rating prompt.
    EXPECT_FALSE(engine::Prefs::HasKey("RATEPOPUPPREF"));
    EXPECT_FALSE(engine::Prefs::HasKey("POPUPSECONDS"));

    // Called directly, without the button, it opens the page too: three presses and this call make
    // four.
    GameRatingHandler::instance->rateGame();
    EXPECT_EQ(store.fake.opened.size(), 4u);
}

TEST_F(ScreensTest, ScreensShowTheNumbersEveryFrame) {
    BuildGame();
    EXPECT_EQ(TextOf("MainMenu", "HighScore"), "BEST 42");
    EXPECT_EQ(TextOf("MainMenu", "GamesPlayed"), "GAMES 0");

    // Gives the reset something to clear: without it the "0" below would prove nothing.
    ScoreHandler::instance->score(7);
    Press("MainMenu", "PlayButton");  // resets the score before the HUD shows
    Frames(1);
    EXPECT_EQ(TextOf("GamePlayHud", "Score"), "0");
    MainGameHandler::instance->IncreaseScore(3);
    // 9 stored points less 20 give -11; the balance is not stopped at zero, and the labels show
    // the sign.
    MainGameHandler::instance->RecieveCurrency(-20);
    Frames(1);
    EXPECT_EQ(TextOf("GamePlayHud", "Score"), "3");
    EXPECT_EQ(TextOf("GamePlayHud", "SpecialPoints"), "-11");
    EXPECT_EQ(TextOf("GamePlayHud", "HighScore"), "42");

    EndTheGame();
    EXPECT_EQ(TextOf("GameOver", "Score"), "3");
    EXPECT_EQ(TextOf("GameOver", "HighScore"), "42");
    EXPECT_EQ(TextOf("GameOver", "Amount"), "-11");
}

TEST_F(ScreensTest, BuyButtonsBuyTheirPowerUpAndLabelsShowPrices) {
    // The HUD's buy buttons reach the power-up manager the scene built before the screens.
    PowerupsManager* powers = nullptr;
    Build([&](engine::Scene& s) {
        AddManagers(s, kScores | kGameManager, "GameManager");
        powers = &s.CreateObject("PowerUps").AddComponent<PowerupsManager>();
        // The costs are set before the screens are built, and differ from one another so that a
        // label showing the wrong one is caught.
        powers->doubleBallCost = 30;
        powers->shooterCost = 5;
        powers->blockerCost = 4;
        GameScene::BuildScreens(s, *powers);
    });
    Frames(1);
    auto price = [&](const char* button) {
        // Two searches, because the buttons share the child name "Price": first the button, then
        // the label below it.
        return FindBelow(*FindBelow(ScreenObject("GamePlayHud"), button), "Price")
            ->GetComponent<engine::UIText>()
            ->text;
    };
    EXPECT_EQ(price("BuyDoubleBall"), "30");
    EXPECT_EQ(price("BuyShooter"), "5");
    EXPECT_EQ(price("BuyBlocker"), "4");

    Press("GamePlayHud", "BuyDoubleBall");  // 9 points do not cover 30
    EXPECT_EQ(ScoreHandler::instance->specialPoints(), 9);
    // 9 - 5 leaves 4, which is exactly the blocker's cost, so the next purchase also shows that a
    // balance equal to the price is enough.
    Press("GamePlayHud", "BuyShooter");
    EXPECT_GT(powers->shooter_tmr, 0);
    Press("GamePlayHud", "BuyBlocker");
    EXPECT_GT(powers->blocker_tmr, 0);
    EXPECT_EQ(ScoreHandler::instance->specialPoints(), 0);
}

}  // namespace

namespace {

TEST_F(ScreensTest, RateSaysSoWhenTheStorePageCannotBeOpened) {
    platform::ScopedFakeStore store;
    BuildGame();
    auto* message = FindBelow(ScreenObject("MainMenu"), "Message")->GetComponent<engine::UIText>();
    Press("MainMenu", "RateButton");
    Frames(1);
    EXPECT_EQ(message->alpha, 0.f) << "the page opened: nothing to say";

    store.fake.succeed = false;
    Press("MainMenu", "RateButton");
    Frames(1);
    EXPECT_EQ(message->alpha, 1.f);
    // Taken from the menu's own setting plus a margin, so changing how long the message stays does
    // not break the test.
    Seconds(GameSelectMenu::instance->messageSeconds + 0.1);
    EXPECT_EQ(message->alpha, 0.f);
}

TEST_F(ScreensTest, NewBestShowsOnlyWhenTheGameBeatTheStoredBest) {
    // Below, equal and above: matching the best with 42 is not a new best, 43 is.
    for (int score : {10, 42, 43}) {  // the stored best is 42
        SCOPED_TRACE(score);
        // Written again for each score, since a round that beats the best may raise the stored
        // one.
        engine::Prefs::SetInt(ScoreHandler::kHighScoreKey, 42);
        BuildGame();
        Press("MainMenu", "PlayButton");
        MainGameHandler::instance->IncreaseScore(score);
        EndTheGame();
        EXPECT_EQ(ScreenObject("GameOver").activeSelf(), true);
        EXPECT_EQ(FindBelow(ScreenObject("GameOver"), "NewBest")->activeSelf(), score > 42);
    }
}

TEST_F(ScreensTest, BuyButtonsThatCannotBePaidLookDimAndAnswerEveryPress) {
    BuildGame();
    PowerupsManager* powers = PowerupsManager::instance.get();
    powers->doubleBallCost = 30;
    powers->shooterCost = 5;
    Press("MainMenu", "PlayButton");
    Frames(1);
    auto face = [&](const char* button) {
        return FindBelow(*FindBelow(ScreenObject("GamePlayHud"), button), "Face");
    };
    auto* dear = face("BuyDoubleBall")->GetComponent<PowerUpBuyButton>();
    auto* cheap = face("BuyShooter")->GetComponent<PowerUpBuyButton>();
    EXPECT_FALSE(dear->affordable());  // 9 points
    EXPECT_TRUE(cheap->affordable());
    EXPECT_NE(dear->face->colour, dear->faceColour);
    EXPECT_EQ(cheap->face->colour, cheap->faceColour);

    // A refused press buys nothing and shakes the button; a paid one swells it.
    auto* dearRect = face("BuyDoubleBall")->GetComponent<engine::UIRect>();
    // Taken before the press, so the last checks can ask for the exact resting place.
    float still = dearRect->anchoredPosition.x;
    Press("GamePlayHud", "BuyDoubleBall");
    // Three frames in, the shake and the swelling are still under way; after the 0.5 s below both
    // must be back at their exact starting values.
    Frames(3);
    EXPECT_EQ(ScoreHandler::instance->specialPoints(), 9);
    EXPECT_NE(dearRect->anchoredPosition.x, still);
    EXPECT_NE(dear->price->colour, dear->textColour);
    Press("GamePlayHud", "BuyShooter");
    Frames(3);
    EXPECT_EQ(ScoreHandler::instance->specialPoints(), 4);
    EXPECT_GT(face("BuyShooter")->transform().localScale.x, 1.f);
    Seconds(0.5);
    EXPECT_EQ(dearRect->anchoredPosition.x, still);
    EXPECT_EQ(face("BuyShooter")->transform().localScale.x, 1.f);
    EXPECT_FALSE(cheap->affordable()) << "4 points left";
}

TEST_F(ScreensTest, TheSpeakerSignShowsTheSoundAndSwitchesIt) {
    BuildGame();
    SceneObject* speaker = FindBelow(ScreenObject("SoundSign"), "Speaker");
    ASSERT_TRUE(speaker);
    auto* icon = speaker->GetComponent<engine::UIImage>();
    // The setting is static and outlives the scene, so the test reads it and checks the change
    // from either starting value.
    bool before = SoundsManager::audioEnabled;
    EXPECT_EQ(icon->sprite, before ? art::UiIconSpeakerOn() : art::UiIconSpeakerOff());
    Press("SoundSign", "Speaker");
    Frames(1);
    EXPECT_EQ(SoundsManager::audioEnabled, !before);
    EXPECT_EQ(icon->sprite, before ? art::UiIconSpeakerOff() : art::UiIconSpeakerOn());
    // The default of -1 tells a value never stored from a stored 0, which means sound off.
    EXPECT_EQ(engine::Prefs::GetInt(SoundToggle::kPrefKey, -1), before ? 0 : 1);
    SoundToggle::Toggle();  // as it was, for the tests after this one
}

}  // namespace
