// The road of one game: starting, the spawn loop, the single game over and the delayed
// hand-over to screens, sound, leaderboard and adverts (stood in for by recording fakes). The
// playfield is the real one, with empty rows and a ball without a body.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/ads/AdNetworksManager.h"
#include "game/audio/SoundsManager.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/screens/GamePlay.h"
#include "game/screens/MenuHandler.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/PlayManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/social/Leaderboard.h"
#include "support/GameManagers.h"
#include "support/SceneFixture.h"

using Zintra::Assets::AllInOneAdnetworks::AdNetworksManager;
using GameState = ZintraGameManger::GameState;

namespace {

// Shared by the fakes, which are created as components and hold no reference to the test. It
// outlives a single test, hence the clearing in SetUp.
std::vector<std::string> events;

// The frame number is part of each entry, so comparing the list checks the order of the calls and
// the exact frame in which they came.
void Note(std::string what) {
    events.push_back(what + "@" + std::to_string(engine::Time::frameCount));
}

// Like the other fakes, it puts itself into the instance pointer on creation, so code that goes
// through that pointer reaches the recording version.
struct FakeMenus : MenuHandler {
    ZINTRA_COMPONENT(FakeMenus)
    void OnCreate() override { instance = this; }
    void ShowIGamePlayUI() override { Note("hud"); }
    void ShowGameOverUI() override { Note("gameover-screen"); }
};
// Records nothing: the tests look at whether the object carrying it is active.
struct FakeHud : GamePlay {
    ZINTRA_COMPONENT(FakeHud)
    void OnCreate() override { instance = this; }
};
// Only the game-over sound is noted. The others stay silent so that a ball spawning or hitting
// something adds nothing to the exact lists the tests compare.
struct FakeSounds : SoundsManager {
    ZINTRA_COMPONENT(FakeSounds)
    void OnCreate() override { instance = this; }
    void PlayGameOverSound() override { Note("sound"); }
    void BallSpawnSound() override {}
    void PlayBallHitSound() override {}
    void PlayBallDeathSound() override {}
    void PlayConsumableSound() override {}
};
struct FakeBoard : Leaderboard {
    ZINTRA_COMPONENT(FakeBoard)
    void OnCreate() override { instance = this; }
    void reportScore(int64_t score) override { Note("report " + std::to_string(score)); }
    void showLeaderboard() override { Note("leaderboard shown"); }
};
struct FakeAds : AdNetworksManager {
    ZINTRA_COMPONENT(FakeAds)
    void OnCreate() override { instance = this; }
    void ShowBanner() override { Note("banner"); }
    void HideBanner() override { Note("hide-banner"); }
    // Reports the advert as closed before returning, so whatever the caller does on closing
    // happens in the same frame and needs no further waiting.
    void ShowInterstitial(std::function<void()> closed) override {
        Note("interstitial");
        closed();
    }
};
class SessionFlowTest : public testing_support::SceneFixture,
                        protected testing_support::GameManagers {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        events.clear();
    }
    // The session spine, with or without the fakes of the rest of the game.
    void BuildGame(bool withNeighbours) {
        Build([&](engine::Scene& s) {
            AddManagers(s, kScores | kGameManager | kMainGame | kPlay);
            // Tests that stop here may use only the score, game, main and play managers; the
            // playfield and the HUD are not built.
            if (!withNeighbours) return;
            SceneObject& others = s.CreateObject("Neighbours");
            others.AddComponent<FakeMenus>();
            others.AddComponent<FakeSounds>();
            others.AddComponent<FakeBoard>();
            others.AddComponent<FakeAds>();
            AddManagers(s, kFinish | kRows | kBalls, "Playfield");
            // The ball is a template that the spawning code copies, so it must be assigned before
            // a game starts.
            SceneObject& ball = s.CreateTemplate("Ball");
            ball.AddComponent<HeroBall>();
            balls->ball = &ball;
            SceneObject& spawn = s.CreateObject("SpawnPoint");
            // Off the origin, so that a ball placed at the spawn point can be told from one left
            // at the default position.
            spawn.transform().localPosition = {0, -1, 0};
            balls->spawnPoint = &spawn.AddComponent<engine::SpriteRenderer>();
            hud = &s.CreateObject("HUD");
            hud->AddComponent<FakeHud>();
        });
        // Runs the start-up frame, after which the frame count is 1; the frame numbers in the
        // tests are counted from there.
        Frames(1);
    }
    bool Happened(const std::string& prefix) const {
        return std::any_of(events.begin(), events.end(),
                           [&](auto& e) { return e.rfind(prefix, 0) == 0; });
    }

    SceneObject* hud = nullptr;
};

TEST_F(SessionFlowTest, StartingAGameResetsCountsAndStartsTheSpawnLoop) {
    BuildGame(true);
    EXPECT_EQ(manager->gameState, GameState::menu);
    EXPECT_EQ(engine::Time::targetFrameRate, 60);
    EXPECT_EQ(manager->TotalGamesPlayed(), 0);
    EXPECT_EQ(rows->rowList.size(), 3u);  // the start-up rows
    // A score other than zero makes the reset at the start of the game visible.
    scores->score(7);

    manager->StartGame();
    EXPECT_EQ(scores->score(), 0);
    EXPECT_EQ(manager->TotalGamesPlayed(), 1);
    EXPECT_EQ(manager->gameState, GameState::game);
    EXPECT_EQ(events, (std::vector<std::string>{"hud@1", "banner@1"}));
    // The first ball is in play in the same frame, at the spawn point.
    ASSERT_EQ(balls->ballList.size(), 1u);
    EXPECT_EQ(balls->ballList[0]->transform().position(), Vector(0, -1, 0));

    // 5 s after the start, at 60 frames a second, the first new row arrives.
    while (engine::Time::frameCount < 300) Frames(1);
    // The game began in frame 1 and 5 s are 300 frames, so the row is due in frame 301 and must
    // not be there in frame 300.
    EXPECT_EQ(rows->rowList.size(), 3u);
    Frames(1);
    EXPECT_EQ(rows->rowList.size(), 4u);
    // The next row is due 300 frames later; the extra 0.05 s gives three frames of slack.
    Seconds(5.05);
    EXPECT_EQ(rows->rowList.size(), 5u);
}

TEST_F(SessionFlowTest, SpawnLoopEndsOnceTheGameIsOver) {
    BuildGame(true);
    manager->StartGame();
    Seconds(5.05);
    ASSERT_EQ(rows->rowList.size(), 4u);
    // Sets the flag directly instead of calling the game-over routine, so only the spawn loop and
    // the rows are put to the test.
    finish->gameOver = true;
    Seconds(5.05);  // the step under way asks for a row, which game over refuses
    EXPECT_EQ(rows->rowList.size(), 4u);
    // Clearing the flag by hand shows that the loop itself has ended: no row comes any more.
    finish->gameOver = false;
    // Three full spawn intervals, enough for a loop that was still running to add rows.
    Seconds(15);
    EXPECT_EQ(rows->rowList.size(), 4u);
}

TEST_F(SessionFlowTest, GameOverHappensOnceAndHandsOverAfterTheDelay) {
    BuildGame(true);
    manager->StartGame();
    // Four single points, which the leaderboard entry must later show as 4.
    for (int i = 0; i < 4; ++i) main->IncreaseScore(1);
    // Removes the entries from the start of the game, leaving only what game over causes.
    events.clear();
    engine::Log::Capture log;

    main->GameOver();
    main->GameOver();  // the second trigger of the same frame
    EXPECT_TRUE(main->isGameOver);
    EXPECT_EQ(manager->gameState, GameState::gameover);
    // 54 frames, so frame 55: the state has changed at once, while the screens, sound and adverts
    // still wait and the HUD stays visible.
    Seconds(0.9);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(manager->gameState, GameState::gameover);
    Seconds(0.2);
    // The delay of 1 s ends 60 frames after frame 1. All five calls come in that one frame and in
    // this order, and once each although GameOver was called twice.
    EXPECT_EQ(events, (std::vector<std::string>{"sound@61", "hide-banner@61", "report 4@61",
                                                "gameover-screen@61", "interstitial@61"}));
    EXPECT_FALSE(hud->activeSelf());
    // Written by the callback handed to the interstitial, which shows that it was passed on and
    // run.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Interstitial Closed"});
}

TEST_F(SessionFlowTest, ScoreAndCurrencyGoThroughTheScoreHandler) {
    BuildGame(false);
    main->IncreaseScore(1);
    main->IncreaseScore(1);
    main->RecieveCurrency(10);
    main->RecieveCurrency(10);
    EXPECT_EQ(scores->score(), 2);
    // The score went to 1 and then to 2, and the lifetime sum takes each whole new score: 1 + 2.
    EXPECT_EQ(scores->lifeTimeScore(), 3);
    EXPECT_EQ(scores->specialPoints(), 20);
    manager->RefreshScore(false);
    EXPECT_EQ(scores->score(), 2);
    manager->RefreshScore(true);
    EXPECT_EQ(scores->score(), 0);
}

TEST_F(SessionFlowTest, TheSpineRunsAloneWhenTheRestOfTheGameIsMissing) {
    BuildGame(false);
    manager->StartGame();
    EXPECT_EQ(manager->gameState, GameState::game);
    EXPECT_EQ(manager->TotalGamesPlayed(), 1);
    // Long enough for the spawn loop to pass its 5 s step with no rows to add to.
    Seconds(6);
    main->GameOver();
    // Passes the 1 s delay, so the hand-over also runs with no screens, sound, leaderboard or
    // adverts present.
    Seconds(1.1);
    EXPECT_EQ(manager->gameState, GameState::gameover);
    // A second game starts from the game-over state in the same scene, and the count goes on from
    // the first.
    manager->StartGame();
    EXPECT_EQ(manager->TotalGamesPlayed(), 2);
}

}  // namespace
