// WATCH: games played by the autopilot are recorded with their leaderboard entries, and each
// stored replay plays the same game again, to its score, on a scratch save that leaves the
// player's exactly as it was. A replay of other rules is refused; one whose game ends otherwise
// is stopped with the same message.
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/ads/HousePromotions.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/screens/GameSelectMenu.h"
#include "game/social/GameTape.h"
#include "game/social/Watch.h"
#include "game/social/WatchBackend.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/dialogs/DialogScreen.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"

namespace {

using platform::services::LocalGameServices;

LocalGameServices& Local() {
    return static_cast<LocalGameServices&>(platform::services::GameServices::Get());
}

class WatchTest : public ::testing::Test {
protected:
    static platform::ads::HouseAdsSettings QuickAds() {
        platform::ads::HouseAdsSettings settings;
        settings.minLoadSeconds = settings.maxLoadSeconds = 0.005;
        return settings;
    }
    void SetUp() override {
        platform::ads::AdsSdk::Use(&ads);
        engine::Time::Reset();
        engine::Prefs::Close();
        engine::Input::Publish(engine::InputState{});
        GameSelectMenu::startGameAfterReload = false;
        // The prompt is done with, so nothing in the save moves between frames by itself.
        engine::Prefs::SetString("RATEPOPUPPREF", "DECLINE");
        pilot.missChance = 0.35f;
        pilot.slowMotionEvery = 7;
        run = std::make_unique<GameRunner>(watch, 11);
    }
    void TearDown() override {
        run.reset();
        platform::ads::AdsSdk::Use(nullptr);
        engine::Prefs::Close();
        engine::Time::Reset();
    }
    void PlayGames(size_t games) {
        for (int i = 0; i < 400000 && run->games().size() < games; ++i) run->Frame();
        ASSERT_EQ(run->games().size(), games);
        for (int i = 0; i < 120; ++i) run->Frame();  // the score is reported a second after
    }
    std::vector<engine::ScoreRow> WithReplays() {
        std::vector<engine::ScoreRow> rows;
        for (auto& row : Local().table()->Top(10))
            if (!row.replay.empty()) rows.push_back(row);
        return rows;
    }
    // Plays a replay through to the player's world coming back.
    void Replay(const std::string& tape) {
        std::string refusal;
        ASSERT_TRUE(Watch::Get().Start(tape, refusal)) << refusal;
        StartsPlaying();
        for (int i = 0; i < 400000 && Watch::Get().replaying(); ++i) run->Frame();
        ASSERT_FALSE(Watch::Get().replaying());
    }
    // The scene loads again at the end of the next frame the game runs (an advert may hold it).
    void StartsPlaying() {
        for (int i = 0; i < 3000 && !Watch::Get().replaying(); ++i) run->Frame();
        ASSERT_TRUE(Watch::Get().replaying());
    }
    void CloseScreens() {
        Local().screen().Close();
        for (int i = 0; i < 600 && platform::dialogs::DialogScreen::Get().top(); ++i) run->Frame();
        ASSERT_FALSE(platform::dialogs::DialogScreen::Get().top());
    }

    // As in the demo: the autopilot asks for free coins and waits for its videos.
    platform::ads::HouseAdsSdk ads{QuickAds(), HousePromotions()};
    engine::HeadlessBackend headless;
    Autopilot pilot{headless};
    WatchBackend watch{pilot};
    std::unique_ptr<GameRunner> run;
};

TEST_F(WatchTest, EveryStoredReplayPlaysItsGameAgainToItsScoreAndLeavesTheSaveAsItWas) {
    PlayGames(3);
    auto rows = WithReplays();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "score " << row.score << ", " << row.replay.size() << " bytes");
        auto tape = GameTape::Decode(row.replay);
        ASSERT_TRUE(tape);
        EXPECT_EQ(tape->score, row.score);
        auto save = engine::Prefs::Entries();
        size_t scores = Local().table()->size();
        Replay(row.replay);
        EXPECT_EQ(Watch::Get().lastOutcome(), Watch::Outcome::Matched);
        EXPECT_EQ(engine::Prefs::Entries(), save);   // no game counted, no coins, no best
        EXPECT_EQ(Local().table()->size(), scores);  // no score reported
        EXPECT_TRUE(Local().screen().isOpen());      // back to the leaderboard
        EXPECT_FALSE(platform::dialogs::DialogScreen::Get().top());
        CloseScreens();
    }
}

TEST_F(WatchTest, AReplayOfOtherRulesIsRefusedAndOneThatEndsOtherwiseIsStopped) {
    PlayGames(1);
    auto rows = WithReplays();
    ASSERT_EQ(rows.size(), 1u);
    GameTape tape = *GameTape::Decode(rows[0].replay);

    GameTape otherRules = tape;
    otherRules.rules = GameTape::kRulesVersion + 1;
    std::string refusal;
    EXPECT_FALSE(Watch::Get().Start(otherRules.Encode(), refusal));
    EXPECT_EQ(refusal, Watch::kNoLongerMatches);
    EXPECT_FALSE(Watch::Get().Start("not a tape", refusal));
    run->Frame();
    EXPECT_FALSE(Watch::Get().replaying());

    GameTape otherScore = tape;  // as if the game now ended with another score
    otherScore.score += 1;
    auto save = engine::Prefs::Entries();
    Replay(otherScore.Encode());
    EXPECT_EQ(Watch::Get().lastOutcome(), Watch::Outcome::NoLongerMatches);
    const auto* message = platform::dialogs::DialogScreen::Get().top();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->message, Watch::kNoLongerMatches);
    EXPECT_EQ(engine::Prefs::Entries(), save);
    CloseScreens();
}

TEST_F(WatchTest, EscapeLeavesAReplayAtOnceAndTheNextGameIsRecordedAgain) {
    PlayGames(1);
    std::string refusal;
    ASSERT_TRUE(Watch::Get().Start(WithReplays()[0].replay, refusal));
    StartsPlaying();
    for (int i = 0; i < 30; ++i) run->Frame();
    ASSERT_TRUE(Watch::Get().replaying());
    headless.script().KeyPress(headless.framesPolled(), engine::Key::Escape);
    run->Frame();
    EXPECT_FALSE(Watch::Get().replaying());
    EXPECT_EQ(Watch::Get().lastOutcome(), Watch::Outcome::None);
    EXPECT_TRUE(Local().screen().isOpen());
    CloseScreens();

    // The scene the replay gives back records its game like any other.
    PlayGames(2);
    EXPECT_EQ(WithReplays().size(), 2u);
}

}  // namespace
