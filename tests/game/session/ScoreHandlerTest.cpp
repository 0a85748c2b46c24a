// Score keeping: the lifetime sum, the high-score rule and its event, reset and snapshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/session/ScoreHandler.h"
#include "support/SceneFixture.h"

namespace {

// Every test gets one ScoreHandler in a newly built scene, with a listener already attached that
// stores the value carried by each high-score event, so a test can check how often the event fired
// as well as what it reported.
class ScoreHandlerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        Build([this](engine::Scene& s) {
            scores = &s.CreateObject("scores").AddComponent<ScoreHandler>();
            scores->OnScoredHighscore.AddListener([this](int v) { events.push_back(v); });
        });
    }
    // Climbs in steps of one through the score setter instead of jumping, because each write
    // counts towards the lifetime sum: three points from zero add 1, 2 and 3.
    void Points(int n) {
        for (int i = 0; i < n; ++i) scores->score(scores->score() + 1);
    }
    ScoreHandler* scores = nullptr;
    std::vector<int> events;
};

TEST_F(ScoreHandlerTest, FreshInstallReadsZeroAndRegistersInstance) {
    EXPECT_EQ(ScoreHandler::instance.get(), scores);
    EXPECT_EQ(scores->highScore(), 0);
    EXPECT_EQ(scores->lifeTimeScore(), 0);
    EXPECT_EQ(scores->specialPoints(), 0);
}

TEST_F(ScoreHandlerTest, LifetimeScoreAddsTheWholeNewScoreOnEveryWrite) {
    Points(3);
    EXPECT_EQ(scores->lifeTimeScore(), 1 + 2 + 3);
    scores->score(0);
    EXPECT_EQ(scores->lifeTimeScore(), 6);
    scores->score(2);  // below the current score: still added, high score untouched
    EXPECT_EQ(scores->lifeTimeScore(), 8);
    EXPECT_EQ(scores->highScore(), 3);
}

// Equalling the stored 10 is no high score; 11 is, and fires the event. At 12 the stored value
// still follows the score, but the event stays silent for the rest of the session.
TEST_F(ScoreHandlerTest, HighScoreMovesPastTheStoredOneWithOneEvent) {
    scores->highScore(10);
    Points(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scores->highScore(), 10);
    EXPECT_FALSE(scores->highscoreScoredInThisSession);
    Points(1);
    EXPECT_EQ(events, std::vector<int>{11});
    EXPECT_EQ(scores->highScore(), 11);
    Points(1);
    EXPECT_EQ(events, std::vector<int>{11});
    EXPECT_EQ(scores->highScore(), 12);
}

TEST_F(ScoreHandlerTest, WithoutListenersTheHighScoreStillMoves) {
    scores->OnScoredHighscore.RemoveAllListeners();
    Points(1);
    EXPECT_TRUE(scores->highscoreScoredInThisSession);
    EXPECT_EQ(scores->highScore(), 1);
}

TEST_F(ScoreHandlerTest, ResetClearsTheGameButKeepsTheStore) {
    scores->specialPoints(40);
    Points(5);
    scores->secondaryScore = 9;
    scores->reset();
    EXPECT_EQ(scores->score(), 0);
    EXPECT_EQ(scores->secondaryScore, 0);
    EXPECT_FALSE(scores->highscoreScoredInThisSession);
    EXPECT_EQ(scores->highScore(), 5);
    // The five writes added 1 + 2 + 3 + 4 + 5, and the reset leaves that sum alone.
    EXPECT_EQ(scores->lifeTimeScore(), 15);
    EXPECT_EQ(scores->specialPoints(), 40);
}

TEST_F(ScoreHandlerTest, SnapshotsRoundTripThroughTheScoreRule) {
    Points(2);
    ScoreHandlerData data = scores->Serialize();
    EXPECT_EQ(data.score, 2);
    EXPECT_TRUE(data.highScoreScoredInThisSession);

    scores->highScore(4);
    // With the flag cleared, the restored score can count as a first high score again: 9 beats the
    // stored 4, so the event fires during Deserialize.
    scores->highscoreScoredInThisSession = false;
    // Drops the event that the first of the two points fired.
    events.clear();
    scores->Deserialize({9, false});
    EXPECT_EQ(events, std::vector<int>{9});
    EXPECT_EQ(scores->highScore(), 9);
    EXPECT_FALSE(scores->highscoreScoredInThisSession);  // the record's flag wins
    EXPECT_EQ(scores->score(), 9);
}

// The sum is held at either end of the 32-bit range. Ten below the maximum, adding 65000 stops at
// the maximum; one above the minimum, adding -5 stops at the minimum.
TEST_F(ScoreHandlerTest, LifetimeScoreSaturatesInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    scores->lifeTimeScore(kMax - 10);
    scores->score(65000);
    EXPECT_EQ(scores->lifeTimeScore(), kMax);
    scores->score(65001);
    EXPECT_EQ(scores->lifeTimeScore(), kMax);
    scores->lifeTimeScore(std::numeric_limits<int32_t>::min() + 1);
    scores->score(-5);
    EXPECT_EQ(scores->lifeTimeScore(), std::numeric_limits<int32_t>::min());
}

TEST_F(ScoreHandlerTest, StoredValuesSurviveAReopenedStore) {
    // mkdtemp writes the generated name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/zintra-scores-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    engine::Prefs::Open(dir);
    scores->specialPoints(25);
    Points(3);
    engine::Prefs::EndFrame();
    engine::Prefs::Close();
    engine::Prefs::Open(dir);
    EXPECT_EQ(scores->specialPoints(), 25);
    EXPECT_EQ(scores->highScore(), 3);
    EXPECT_EQ(scores->lifeTimeScore(), 6);
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace
