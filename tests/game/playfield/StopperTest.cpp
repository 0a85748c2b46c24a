// The stopper (following the controller, growing once, bursts at contacts) and the slow-motion
// rule driven by the pointer.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/MovieEffect.h"
#include "game/playfield/PlayfieldFixture.h"
#include "game/powerups/PowerupsManager.h"
#include "game/session/GameFinishedManager.h"

using engine::Scene;
using engine::Time;

namespace {

// Runs a small scene frame by frame with scripted pointer input and checks two components that
// work together: the stopper, which follows a controller object, and the slow motion, which arms
// once the stopper has moved and the pointer is released. BuildField creates both and runs the
// first frame, in which start-up values are captured. FirstMoveAndRelease then arms the slow
// motion, and a further frame lets it show in Time::timeScale. That scale is global and outlives a
// rebuilt scene, so the order of setting it and building matters.
constexpr float kEps = 1e-4f;

class StopperTest : public playfield_test::PlayfieldFixture {
protected:
    void BuildField() {
        Build([&](Scene& s) {
            SceneObject& session = AddManagers(s, kFinish | kPowerups);
            slow = &session.AddComponent<MovieEffect>();
            slow->slowMoCanvas = &s.CreateObject("SlowMo");

            controller = &s.CreateObject("Controller");
            controller->transform().localPosition = {0, -6, 0};
            SceneObject& o = s.CreateObject("Stopper");
            o.transform().localPosition = {0, -4, 2};
            o.transform().localScale = {1, 0.2f, 1};
            stopper = &o.AddComponent<BallStopper>();
            stopper->followTransform = controller;
            stopper->doubleScale = {2, 0.3f, 1};
            SceneObject& spark = s.CreateTemplate("Spark");
            spark.tag = "Spark";
            spark.transform().localRotation = 15;
            stopper->stickHitParticle = &spark;
        });
        // Tests read start-up values such as startingSize and YScreen right after this frame, so
        // it has to run before they move anything.
        Frames(1);
    }
    // The pointer for the coming frames: held or not, at a fraction of the screen height.
    void Pointer(bool held, float heightFraction = 0.5f) {
        // Captures by value, because the script runs in later frames, when the arguments are gone.
        backend.script = [=](engine::InputState& in) {
            // The down and up edges compare the new state with the previous frame's pointerHeld,
            // so both must be worked out before pointerHeld is overwritten; otherwise neither
            // would ever be set.
            in.pointerDown = held && !in.pointerHeld;
            in.pointerUp = !held && in.pointerHeld;
            in.pointerHeld = held;
            in.pointerPosition = {270, heightFraction * in.screenHeight, 0};
        };
    }
    // Moves the stopper, then lifts the finger: slow motion is armed from here on.
    void FirstMoveAndRelease() {
        Pointer(true);
        Frames(1);
        // Only the controller is moved; the stopper takes over its x in the next frame, which must
        // run before the release.
        controller->transform().position({1, -6, 0});
        Frames(1);
        Pointer(false);
        Frames(1);
    }

    MovieEffect* slow = nullptr;
    BallStopper* stopper = nullptr;
    SceneObject* controller = nullptr;
};

TEST_F(StopperTest, StopperCopiesOnlyTheControllersX) {
    BuildField();
    controller->transform().position({-1.25f, 3, 7});
    Frames(1);
    EXPECT_EQ(stopper->transform().position(), Vector(-1.25f, -4, 2));
}

TEST_F(StopperTest, BiggerStopperGrowsOnceInAThirdOfASecond) {
    BuildField();
    EXPECT_EQ(stopper->startingSize, Vector(1, 0.2f, 1));
    powerups->doubleStick = true;
    Frames(1);
    EXPECT_TRUE(stopper->increaseStick);
    // Ten frames of the eighteen that 0.3 s take at 60 a second (the first ran at the start).
    Frames(8);
    // After ten of eighteen steps x is 1 + 10/18, about 1.556, and y is 0.2 + 0.1 * 10/18, about
    // 0.256.
    EXPECT_NEAR(stopper->transform().localScale.x, 1 + 10.f / 18, kEps);
    EXPECT_NEAR(stopper->transform().localScale.y, 0.2f + 0.1f * 10 / 18, kEps);
    // Twelve more frames go past the eighteenth step, so the exact comparison also shows that
    // growth stops at doubleScale.
    Frames(12);
    EXPECT_EQ(stopper->transform().localScale, stopper->doubleScale);
    // A second pickup leaves the grown stopper as it is.
    powerups->ActivatePowerUp(4);
    Frames(3);
    EXPECT_EQ(stopper->transform().localScale, stopper->doubleScale);
}

TEST_F(StopperTest, ContactBurstsAtTheFirstPointOnly) {
    BuildField();
    SceneObject& ball = scene->CreateObject("Ball");
    stopper->OnContact(contacts.Touch(ball, {{0.3f, -3.9f, 4}, {0.5f, -3.9f}}));
    // A contact without points must add no spark, which keeps the count below at one.
    stopper->OnContact(contacts.Touch(ball, {}));
    auto sparks = Tagged("Spark");
    ASSERT_EQ(sparks.size(), 1u);
    // The contact's z of 4 is dropped: the spark sits at z 0.
    EXPECT_EQ(sparks[0]->transform().position(), Vector(0.3f, -3.9f, 0));
    EXPECT_EQ(sparks[0]->transform().rotation(), 15);
    Seconds(3.05);
    EXPECT_TRUE(Tagged("Spark").empty());
}

TEST_F(StopperTest, OverlayIsHiddenAtStartAndReleaseBeforeAnyMoveDoesNotSlow) {
    BuildField();
    EXPECT_FALSE(slow->slowMoCanvas->activeSelf());
    EXPECT_EQ(slow->YScreen, 960);
    // Despite its name, the field holds the stopper's position; the controller stands at (0, -6,
    // 0).
    EXPECT_EQ(slow->startingControllerPos, Vector(0, -4, 2));
    Pointer(true);
    Frames(2);
    Pointer(false);
    Frames(2);
    EXPECT_FALSE(slow->firstClickDone);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(StopperTest, ReleaseAfterTheFirstMoveSlowsTheGame) {
    BuildField();
    FirstMoveAndRelease();
    EXPECT_TRUE(slow->firstClickDone);
    Frames(1);
    EXPECT_EQ(Time::timeScale, 0.1f);
    EXPECT_TRUE(slow->slowMoCanvas->activeSelf());
}

TEST_F(StopperTest, HoldingInsideTheBottomStripResumesNormalSpeed) {
    struct Case {
        float height;  // fraction of the screen height, from the bottom
        bool resumes;
    };
    // The strip's upper edge is exclusive: 0.19 of the height resumes normal speed, 0.2 does not.
    for (Case c : {Case{0.1f, true}, Case{0.19f, true}, Case{0.2f, false}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.height);
        BuildField();
        FirstMoveAndRelease();
        Frames(1);
        ASSERT_EQ(Time::timeScale, 0.1f);
        Pointer(true, c.height);
        Frames(2);
        EXPECT_EQ(Time::timeScale, c.resumes ? 1.f : 0.1f);
        EXPECT_EQ(slow->slowMoCanvas->activeSelf(), !c.resumes);
        // Without this reset, a case that stays slow would leave 0.1 behind, and the next
        // BuildField would capture it as normal speed.
        Time::timeScale = 1;
    }
}

TEST_F(StopperTest, NormalSpeedIsTheOneCapturedOnTheFirstFrame) {
    // Has to be set before BuildField, whose first frame captures it.
    Time::timeScale = 0.5f;
    BuildField();
    EXPECT_EQ(slow->timescale, 0.5f);
    FirstMoveAndRelease();
    Frames(1);
    Pointer(true, 0.05f);
    Frames(1);
    EXPECT_EQ(Time::timeScale, 0.5f);
}

TEST_F(StopperTest, GameOverEndsSlowMotionForGoodEvenWithThePointerUp) {
    BuildField();
    FirstMoveAndRelease();
    Frames(1);
    ASSERT_EQ(Time::timeScale, 0.1f);
    finish->gameOver = true;
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(slow->slowMoCanvas->activeSelf());
    // The pointer is still up, the state that slowed the game before, yet the speed must stay at
    // 1.
    Frames(5);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(StopperTest, SlowMotionWithoutAStopperNeverArms) {
    // Neither a stopper nor an overlay is set up here, so the component must get through the same
    // press and release without them.
    Build([&](Scene& s) { slow = &s.CreateObject("Slow").AddComponent<MovieEffect>(); });
    Frames(1);
    Pointer(true);
    Frames(1);
    Pointer(false);
    Frames(2);
    EXPECT_FALSE(slow->firstClickDone);
    EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
