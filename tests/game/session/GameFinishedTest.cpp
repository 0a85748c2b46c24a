// Game-over detection and the warning: the warning line, the flash of the background and the
// line, the single door through which a game ends.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/playfield/PlayfieldFixture.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ZintraGameManger.h"

using engine::Scene;

namespace {

const Colour kSky{0, 0, 0.4f, 1};
const Colour kLineOwn{0.5f, 0.5f, 0.5f, 1};

void ExpectColour(Colour actual, Colour expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class GameFinishedTest : public playfield_test::PlayfieldFixture {
protected:
    // A camera, a warning line, the managers and one brick at each of the given heights.
    void BuildField(std::vector<float> brickHeights) {
        bricks.clear();  // they belonged to the previous scene
        Build([=, this](Scene& s) {
            camera = &s.CreateObject("Camera").AddComponent<engine::Camera>();
            camera->backgroundColour = kSky;
            AddManagers(s, kMainGame | kGameManager | kRows | kFinish)
                .AddComponent<playfield_test::RecordingSounds>();
            finish->warningLine = &s.CreateObject("Line").AddComponent<engine::SpriteRenderer>();
            finish->warningLine->colour = kLineOwn;
            for (float y : brickHeights) {
                SceneObject& b = s.CreateObject("Brick");
                b.transform().localPosition = {0, y, 0};
                auto& brick = b.AddComponent<EnemyBricks>();
                brick.randomLife = {1, 2};
                bricks.push_back(&brick);
            }
        });
        Frames(1);
    }
    void Break(EnemyBricks& brick) {
        brick.OnContact(contacts.Touch(scene->CreateObject("Ball"), {}));
    }

    engine::Camera* camera = nullptr;
    std::vector<EnemyBricks*> bricks;
};

TEST_F(GameFinishedTest, WarningRisesInTheSameFrameOnlyBelowTheLine) {
    struct Case {
        float y;
        bool warning;
    };
    for (Case c : {Case{0.99f, true}, Case{1.0f, false}, Case{3, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.y);
        BuildField({4, c.y});
        EXPECT_EQ(finish->warning, c.warning);
    }
}

TEST_F(GameFinishedTest, WarningFollowsTheBricksEveryFrame) {
    BuildField({3});
    EXPECT_FALSE(finish->warning);
    bricks[0]->transform().position({0, 0.5f, 0});
    Frames(1);
    EXPECT_TRUE(finish->warning);
    bricks[0]->transform().position({0, 1.5f, 0});
    Frames(1);
    EXPECT_FALSE(finish->warning);
}

TEST_F(GameFinishedTest, BrokenAndVanishedBricksDoNotWarn) {
    BuildField({0.5f, 3});
    ASSERT_TRUE(finish->warning);
    // Broken this frame: still in the list until the frame ends, but no longer counted.
    Break(*bricks[0]);
    Frames(1);
    EXPECT_FALSE(finish->warning);
    // An empty entry ahead of a low brick neither stops the walk nor hides the brick.
    rows->BricksList.insert(rows->BricksList.begin(), Ref<EnemyBricks>());
    bricks[1]->transform().position({0, 0.2f, 0});
    Frames(1);
    EXPECT_TRUE(finish->warning);
}

TEST_F(GameFinishedTest, FlashFadesToTheWarningColoursAndBackEachSecond) {
    BuildField({0.5f});
    // The cycle started at the end of the first frame; half a second later it is halfway.
    Frames(29);
    ExpectColour(camera->backgroundColour, Colour::Lerp(kSky, Colour::Red(), 0.5f));
    ExpectColour(finish->warningLine->colour, Colour::Lerp(kLineOwn, Colour::White(), 0.5f));
    Frames(30);
    ExpectColour(camera->backgroundColour, Colour::Red());
    ExpectColour(finish->warningLine->colour, Colour::White());
    Frames(30);
    ExpectColour(camera->backgroundColour, Colour::Lerp(Colour::Red(), kSky, 0.5f));
    Frames(32);
    ExpectColour(camera->backgroundColour, kSky);
    ExpectColour(finish->warningLine->colour, kLineOwn);
    // The bricks are still low: the next cycle is under way.
    Frames(30);
    ExpectColour(camera->backgroundColour, Colour::Lerp(kSky, Colour::Red(), 0.5f), 0.05f);
}

TEST_F(GameFinishedTest, CycleRunsToItsEndWhenTheWarningDrops) {
    BuildField({0.5f});
    Frames(20);
    Break(*bricks[0]);
    Frames(1);
    EXPECT_FALSE(finish->warning);
    Seconds(0.5);
    EXPECT_GT(camera->backgroundColour.r, 0.5f);  // still heading for full red
    Seconds(1.6);
    ExpectColour(camera->backgroundColour, kSky, 1e-4f);
    ExpectColour(finish->warningLine->colour, kLineOwn, 1e-4f);
    Seconds(2);
    EXPECT_EQ(camera->backgroundColour, kSky);
}

TEST_F(GameFinishedTest, NoFlashWithoutAWarning) {
    BuildField({2});
    Seconds(2);
    EXPECT_EQ(camera->backgroundColour, kSky);
    EXPECT_EQ(finish->warningLine->colour, kLineOwn);
}

TEST_F(GameFinishedTest, AfterGameOverTheWarningIsFrozenAndTheFlashGoesOn) {
    BuildField({0.5f});
    finish->CallGameOver();
    bricks[0]->transform().position({0, 4, 0});
    Seconds(0.5);
    EXPECT_TRUE(finish->warning);
    Seconds(2);
    EXPECT_TRUE(finish->warning);
    EXPECT_NE(camera->backgroundColour, kSky);  // still flashing
}

TEST_F(GameFinishedTest, BottomLineEndsTheGameOnlyAtOrBelowIt) {
    struct Case {
        float y;
        bool ends;
    };
    for (Case c : {Case{-1.7f, true}, Case{-1.69f, false}}) {
        SCOPED_TRACE(c.y);
        BuildField({3});
        bricks[0]->transform().position({0, c.y, 0});
        Frames(1);
        EXPECT_EQ(finish->gameOver, c.ends);
        EXPECT_EQ(manager->gameState == ZintraGameManger::GameState::gameover, c.ends);
    }
}

TEST_F(GameFinishedTest, TwoTriggersInOneFrameStartOneGameOver) {
    BuildField({-2, -2.5f});  // both bricks sink past the line in the same frame
    EXPECT_TRUE(finish->gameOver);
    EXPECT_TRUE(main->isGameOver);
    EXPECT_EQ(manager->gameState, ZintraGameManger::GameState::gameover);
    // A later call (a ball added and lost after the end) goes no further than the guard.
    finish->CallGameOver();
    Seconds(1.5);
    EXPECT_EQ(Count("gameover"), 1);  // one game-over routine played its sound
}

TEST_F(GameFinishedTest, CallGameOverWithoutTheOtherManagersOnlySetsTheFlag) {
    Build([&](Scene& s) { finish = &s.CreateObject("F").AddComponent<GameFinishedManager>(); });
    Frames(1);
    finish->CallGameOver();
    EXPECT_TRUE(finish->gameOver);
    Frames(2);
    EXPECT_FALSE(finish->warning);
}

}  // namespace
