// The leaderboard and sharing in the real game scene, tapped through as a player does: the
// sign-in that answers on a later frame, every final score reported (0 too), the leaderboard
// screen with its ranks and the last game marked, and the share sheet that copies to the
// clipboard.
#include <gtest/gtest.h>

#include "engine/backend/Clipboard.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameSelectMenu.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/social/Leaderboard.h"
#include "game/social/ShareManager.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/GameServices.h"
#include "platform/services/LeaderboardLayout.h"
#include "platform/services/LocalGameServices.h"
#include "platform/share/Share.h"
#include "platform/share/ShareSheet.h"
#include "platform/store/FakeStore.h"
#include "support/DialogDriver.h"
#include "support/FindBelow.h"

namespace {

using platform::services::GameServices;
using platform::services::LocalGameServices;

// Drives the real game scene on the test backend: PlayGame ends a game at a chosen score, Tap
// presses a button on the game-over screen that follows, and the results are read from the
// services' score table, the leaderboard screen, the share sheet or a fake's call list. Tap needs
// a PlayGame before it, since it accepts only an active button below GameOver. Again reloads the
// scene between games while the table keeps its scores, so a test can build up a ranking.
class LeaderboardInSceneTest : public testing_support::SceneFixture {
protected:
    // The flag is static and would carry over from an earlier test, and the clock is set before
    // the scene is built so that nothing reads the real time. The two frames take the scene past
    // its sign-in, which is answered in the first.
    void SetUp() override {
        SceneFixtureOn::SetUp();
        GameSelectMenu::startGameAfterReload = false;
        // This is 08:00 UTC, so the calendar day is the same in zones from UTC-8 to UTC+14.
        engine::Clock::SetSource([] { return int64_t{1766563200}; });  // 2025-12-24
        Build(GameScene::Build);
        Frames(2);
    }
    // Escape closes a leaderboard or share sheet that a failed test left open. It has to come
    // first, because the driver needs a running scene to deliver the key.
    void TearDown() override {
        driver.PressKey(engine::Key::Escape);
        SceneFixtureOn::TearDown();
        engine::Clock::SetSource({});
    }
    // The cast is unchecked, so this may be called only while the local services are the ones in
    // use; the test with the fake reads the fake instead.
    static LocalGameServices& Local() {
        return static_cast<LocalGameServices&>(GameServices::Get());
    }
    // A game that ends with this score; the game-over screen is up after it.
    void PlayGame(int score) {
        // Over before a ball can touch a brick, so the score is exactly this one.
        ZintraGameManger::instance->StartGame();
        // A game for 0 ends without any call that adds to the score.
        if (score > 0) MainGameHandler::instance->IncreaseScore(score);
        GameFinishedManager::instance->CallGameOver();
        Seconds(1.5);
    }
    void Again() {
        scene->Reload();
        Frames(2);
    }
    // The lookup stays below GameOver, so a button of the same name on another screen is not
    // taken. A failed assertion leaves only this helper, and the calling test runs on.
    void Tap(const char* name) {
        SceneObject* root = scene->Find("GameOver");
        SceneObject* b = root ? testing_support::FindBelow(*root, name) : nullptr;
        auto* button = b ? b->GetComponentInChildren<engine::Button>() : nullptr;
        ASSERT_TRUE(button && button->isActiveAndEnabled()) << name;
        Frames(30);  // popped in
        engine::UIRectArea area = button->GetComponent<engine::UIRect>()->screenRect();
        // UI rectangles count y from the bottom and the driver counts from the top of the
        // 960-pixel window. A button at y 100 with height 60 has its middle at 130, so the click
        // goes to 830.
        driver.Click(area.x + area.width / 2, 960 - (area.y + area.height / 2));
    }
    // Boxes already use the driver's top-down coordinates, so y is not flipped here.
    void ClickBox(const platform::dialogs::Box& b) { driver.Click(b.x + b.w / 2, b.y + b.h / 2); }

    testing_support::DialogDriver driver{backend, [this] { Frames(1); }};
};

TEST_F(LeaderboardInSceneTest, SignsInOnALaterFrameAsTheOperatingSystemsUser) {
    // SetUp's scene has already signed in, so the wait can only be seen on a new one before its
    // first frame.
    Build(GameScene::Build);  // a fresh launch
    EXPECT_FALSE(Leaderboard::instance->signedIn());
    Frames(1);
    EXPECT_TRUE(Leaderboard::instance->signedIn());
    EXPECT_EQ(Local().playerName(), LocalGameServices::LocalUserName());
    EXPECT_FALSE(Local().playerName().empty());
}

TEST_F(LeaderboardInSceneTest, EveryFinalScoreIsReportedZeroIncluded) {
    PlayGame(0);
    Again();
    PlayGame(12);
    // The table is ordered by score, not by time: the later 12 comes before the earlier 0.
    auto top = Local().table()->Top(10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].score, 12);
    EXPECT_EQ(top[1].score, 0);
    EXPECT_EQ(top[1].utcSeconds, 1766563200);
    EXPECT_EQ(top[1].player, Local().playerName());
}

TEST_F(LeaderboardInSceneTest, TheScreenShowsTheTopTenWithTheLastGameMarkedAndGoesBack) {
    // Eleven games in mixed order. Sorted, the tenth best is 10 and the 3 falls outside the ten.
    for (int score : {50, 3, 70, 20, 90, 10, 60, 30, 80, 40, 100}) {
        PlayGame(score);
        Again();
    }
    PlayGame(5);  // the 12th game, 11th best: below the ten
    Tap("ScoreboardButton");
    auto& screen = Local().screen();
    ASSERT_TRUE(screen.isOpen());
    // Ten ranks plus one line for the last game: its 5 lies between 10 and 3, so line index 10
    // carries rank 11.
    ASSERT_EQ(screen.lines().size(), 11u);
    EXPECT_EQ(screen.lines()[0].score, 100);
    EXPECT_EQ(screen.lines()[9].score, 10);
    EXPECT_EQ(screen.rankOf(10), 11u);
    EXPECT_EQ(screen.lines()[10].score, 5);
    EXPECT_TRUE(screen.marked(10));
    EXPECT_FALSE(screen.marked(0));
    EXPECT_EQ(platform::services::LeaderboardScreen::Day(1766563200), "2025-12-24");
    // The game holds still under it.
    double before = engine::Time::time;
    Frames(10);
    EXPECT_EQ(engine::Time::time, before);
    // The layout is worked out for the same 11 lines, so its back box is where the screen has it.
    ClickBox(platform::services::LeaderboardLayout::For(11, 540, 960).back);
    EXPECT_FALSE(screen.isOpen());
    Tap("ScoreboardButton");
    ASSERT_TRUE(screen.isOpen());
    driver.PressKey(engine::Key::Escape);
    EXPECT_FALSE(screen.isOpen());
}

// The button still asks for the screen when the sign-in failed; the report does not wait for it.
TEST_F(LeaderboardInSceneTest, NotSignedInTheScoreIsStillReportedAndTheScreenAskedFor) {
    platform::services::ScopedFakeGameServices services;
    services.fake.signInWorks = false;
    // Built again with the fake in place, because the scene from SetUp had already signed in
    // through the local services.
    Build(GameScene::Build);
    Frames(2);
    services.fake.Answer();
    EXPECT_FALSE(Leaderboard::instance->signedIn());
    PlayGame(0);
    Tap("ScoreboardButton");
    // The whole list is compared, so a repeated sign-in or a second report would fail too.
    EXPECT_EQ(services.fake.calls, (std::vector<std::string>{"activate", "authenticate",
                                                             "report 0 to zintra-best-scores",
                                                             "show zintra-best-scores"}));
}

TEST_F(LeaderboardInSceneTest, ALaterCopyOfTheLeaderboardRemovesItself) {
    Leaderboard* first = Leaderboard::instance.get();
    // Each reload builds another Leaderboard beside the one that was kept; the frames in Again
    // give the copy time to go.
    Again();
    Again();
    EXPECT_EQ(Leaderboard::instance.get(), first);
    EXPECT_EQ(scene->FindObjectsOfType<Leaderboard>().size(), 1u);
}

TEST_F(LeaderboardInSceneTest, TheShareSheetCopiesTheMessageAndLinkAndSaysSo) {
    platform::ScopedFakeStore store;
    PlayGame(4);
    auto& sheet = static_cast<platform::share::ShareSheet&>(platform::share::Share::Get());
    Tap("ShareButton");
    ASSERT_TRUE(sheet.isOpen());
    auto layout = platform::share::ShareSheetLayout::For(540, 960);
    ClickBox(layout.choices[layout.kCopy]);
    const ShareManager& share = *ShareManager::instance;
    EXPECT_EQ(engine::Clipboard::Text(), share.shareMessage + " " + share.link);
    EXPECT_EQ(sheet.notice(), "Copied to the clipboard");
    // At 60 frames a second; the cast rounds down, and the two extra frames carry it past the end.
    // A notice of 1.5 seconds would give 92 frames.
    Frames(int(platform::share::ShareSheet::kNoticeSeconds * 60) + 2);
    EXPECT_FALSE(sheet.isOpen());
    Tap("ShareButton");
    ClickBox(layout.choices[layout.kOpenLink]);
    // One entry only: the copy made before it opened no page.
    EXPECT_EQ(store.fake.opened, std::vector<std::string>{share.link});
    Frames(int(platform::share::ShareSheet::kNoticeSeconds * 60) + 2);
    Tap("ShareButton");
    driver.PressKey(engine::Key::Escape);
    EXPECT_FALSE(sheet.isOpen());
}

}  // namespace
