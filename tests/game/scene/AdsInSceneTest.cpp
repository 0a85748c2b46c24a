// The adverts in the real game scene, tapped through as a player does: the banner during a game
// only, the interstitial after a game over and none within the pause, and the FREE COINS button
// of the game-over screen, which pays for a whole video, asks for one closed early, and takes
// one press a game.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "game/ads/AdNetworksManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameSelectMenu.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"
#include "platform/ads/FakeAdsSdk.h"
#include "support/DialogDriver.h"
#include "support/FindBelow.h"

namespace {

using Zintra::Assets::AllInOneAdnetworks::AdNetworksManager;

class AdsInSceneTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        GameSelectMenu::startGameAfterReload = false;
        engine::Clock::SetSource([] { return int64_t{1700000000}; });
        Build(GameScene::Build);
        Frames(2);
    }
    void TearDown() override {
        driver.CloseAll();
        sdk.fake.Flush();
        SceneFixtureOn::TearDown();
        engine::Clock::SetSource({});
    }
    engine::Button* ButtonOn(const char* screen, const char* name) {
        SceneObject* root = scene->Find(screen);
        SceneObject* b = root ? testing_support::FindBelow(*root, name) : nullptr;
        return b ? b->GetComponentInChildren<engine::Button>() : nullptr;
    }
    void Tap(const char* screen, const char* name) {
        engine::Button* button = ButtonOn(screen, name);
        ASSERT_TRUE(button && button->isActiveAndEnabled() && button->pressable) << name;
        Frames(30);  // the screen's elements have popped in
        engine::UIRectArea area = button->GetComponent<engine::UIRect>()->screenRect();
        driver.Click(area.x + area.width / 2, 960 - (area.y + area.height / 2));
        Frames(1);
    }
    void EndTheGame() {
        MainGameHandler::instance->GameOver();
        Seconds(1.5);
    }
    void FinishVideo(bool watched) {
        sdk.fake.PlayVideo(watched);
        sdk.fake.Flush();
        Frames(1);
    }

    platform::ads::ScopedFakeAdsSdk sdk;
    testing_support::DialogDriver driver{backend, [this] { Frames(1); }};
    engine::Log::Capture log;
};

TEST_F(AdsInSceneTest, TwoGamesWithTheirAdverts) {
    auto& fake = sdk.fake;
    auto banner = fake.lastBanner();
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->visible);
    // The menu comes back without a reload (from the shop): no free coins there.
    EXPECT_FALSE(ButtonOn("MainMenu", "FreeCoinsButton"));

    Tap("MainMenu", "PlayButton");
    EXPECT_TRUE(banner->visible);
    fake.FinishLoad(fake.lastInterstitial());
    fake.Send(platform::ads::FakeAdsSdk::VideoEvent::Loaded);
    fake.Flush();
    EndTheGame();
    EXPECT_FALSE(banner->visible);
    ASSERT_EQ(fake.interstitials.size(), 2u);
    EXPECT_EQ(fake.interstitials[0]->shows, 1);
    ASSERT_TRUE(AdNetworksManager::instance->IsShowingInterstitial());
    fake.Close(fake.interstitials[0]);
    fake.Flush();
    Frames(1);
    EXPECT_FALSE(AdNetworksManager::instance->IsShowingInterstitial());
    EXPECT_TRUE(log.Contains("Interstitial Closed"));

    ScoreHandler& scores = *ScoreHandler::instance;
    int before = scores.specialPoints();
    Tap("GameOver", "FreeCoinsButton");
    EXPECT_EQ(fake.video.shows, 1);
    EXPECT_FALSE(ButtonOn("GameOver", "FreeCoinsButton")->pressable);
    FinishVideo(true);
    EXPECT_GE(scores.specialPoints(), before + 10);
    EXPECT_LT(scores.specialPoints(), before + 31);
    EXPECT_FALSE(testing_support::DialogDriver::open());

    // The next game: a fresh button, and no interstitial within the pause.
    Tap("GameOver", "PlayButton");
    Frames(2);
    EXPECT_FALSE(banner->visible);  // the reloaded scene's menu
    Tap("MainMenu", "PlayButton");
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(fake.banners.size(), 1u);  // the kept adapter's one banner
    fake.FinishLoad(fake.lastInterstitial());
    fake.Flush();
    EndTheGame();
    EXPECT_EQ(fake.interstitials[1]->shows, 0);
    EXPECT_TRUE(log.Contains("Calling interstitial but ads are not enabled"));
    // The play button reloaded the scene: the score keeper is a new one.
    ASSERT_TRUE(ScoreHandler::instance);
    int balance = ScoreHandler::instance->specialPoints();
    Tap("GameOver", "FreeCoinsButton");
    FinishVideo(false);
    EXPECT_EQ(ScoreHandler::instance->specialPoints(), balance);
    const auto* dialog = testing_support::DialogDriver::open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->message, "Please watch the entire video to get the reward!");
    driver.PressKey(engine::Key::Enter);
    EXPECT_FALSE(testing_support::DialogDriver::open());
    EXPECT_TRUE(log.Contains("ok pressed"));
}

}  // namespace
