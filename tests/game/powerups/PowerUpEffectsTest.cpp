// The effect components: the double ball, the shooter's series of shots and the blocker that
// follows its timer.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/powerups/PowerUp_Blocker.h"
#include "game/powerups/PowerUp_Shooter.h"
#include "game/powerups/PowerupsScene.h"

using engine::Key;

namespace {

class PowerUpEffectsTest : public powerups_test::PowerupsScene {};

TEST_F(PowerUpEffectsTest, DoubleBallAddsOneBallOneUnitBelowEachBallInPlay) {
    BuildGame();
    const std::vector<Vector> before{{0, 0}, {1, 2.5f}, {-2, 3, 0.5f}};
    for (Vector p : before) balls->AddNewBall(p);

    manager->ActivatePowerUp(0);

    std::vector<Vector> expected = before;
    for (Vector p : before) expected.push_back(p + Vector{0, -1, 0});
    EXPECT_EQ(BallPositions(), expected);  // the new ones are not doubled themselves
}

TEST_F(PowerUpEffectsTest, DoubleBallWithNoBallInPlayAddsNothing) {
    BuildGame();
    manager->ActivatePowerUp(0);
    EXPECT_TRUE(balls->ballList.empty());
}

// Marks each shot's copy as it comes to life.
struct ShotProbe : Component {
    ZINTRA_COMPONENT(ShotProbe)
    struct Shot {
        double at;
        Vector position;
        float rotation;
        float stopperX;
    };
    static inline std::vector<Shot> shots;
    void OnCreate() override {
        shots.push_back({engine::Time::time, transform().position(), transform().rotation(),
                         BallStopper::instance->transform().position().x});
    }
};

class ShooterTest : public powerups_test::PowerupsScene {
protected:
    void BuildShooter(double frameSeconds) {
        ShotProbe::shots.clear();
        backend.frameSeconds_ = frameSeconds;
        BuildGame([](engine::Scene& s) {
            auto& shot = s.CreateTemplate("three balls");
            shot.transform().localPosition = Vector{9, 9, 9};
            shot.transform().localRotation = 30;
            shot.AddComponent<ShotProbe>();
            s.CreateObject("shooter").AddComponent<PowerUp_Shooter>().tripleBalls = &shot;
        });
        Frames(2);
        // The stopper wanders, so each shot must take its x at the moment it leaves.
        onFrame = [this] { controller->transform().localPosition.x += 0.01f; };
        auto keys = backend.script;
        backend.script = [this, keys](engine::InputState& in) {
            keys(in);
            onFrame();
        };
    }
    // Arms the shooter with key 2 and returns the time of that frame.
    double Arm() {
        PressKeys({Key::Digit2});
        return engine::Time::time;
    }
    std::vector<double> ShotTimesAfter(double armedAt) const {
        std::vector<double> t;
        for (auto& s : ShotProbe::shots) t.push_back(s.at - armedAt);
        return t;
    }
    std::function<void()> onFrame = [] {};
};

void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want, double slack) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], slack) << "shot " << i;
}

TEST_F(ShooterTest, FiresFourShotsFromTheStopperAtTheSpawnPointsHeight) {
    for (double frame : {0.25, 1.0 / 60}) {
        SCOPED_TRACE("frame " + std::to_string(frame) + " s");
        BuildShooter(frame);
        double armedAt = Arm();

        Seconds(9);

        ExpectTimes(ShotTimesAfter(armedAt), {0, 1.5, 3, 4.5}, frame + 1e-4);
        for (auto& s : ShotProbe::shots) {
            EXPECT_FLOAT_EQ(s.position.x, s.stopperX);
            EXPECT_FLOAT_EQ(s.position.y, kSpawnPoint.y);
            EXPECT_FLOAT_EQ(s.position.z, kSpawnPoint.z);
            EXPECT_FLOAT_EQ(s.rotation, 30);  // the template's own
        }
        EXPECT_NE(ShotProbe::shots.front().stopperX, ShotProbe::shots.back().stopperX);
    }
}

TEST_F(ShooterTest, ReArmingDuringTheWaitAddsNoShotButKeepsTheSeriesGoing) {
    BuildShooter(0.25);
    double armedAt = Arm();
    Seconds(1.75);  // 2 s after arming, half-way through the second wait
    Arm();
    Seconds(9);
    // Running until 7 s now: one more shot at 6 s, none at the re-arming.
    ExpectTimes(ShotTimesAfter(armedAt), {0, 1.5, 3, 4.5, 6}, 1e-4);
}

TEST_F(ShooterTest, IdlesUntilArmedAndStartsAFreshSeriesAfterwards) {
    BuildShooter(0.25);
    Seconds(3);
    EXPECT_TRUE(ShotProbe::shots.empty());
    double first = Arm();
    Seconds(10);
    ShotProbe::shots.clear();
    double second = Arm();
    Seconds(9);
    EXPECT_GT(second - first, 10);
    ExpectTimes(ShotTimesAfter(second), {0, 1.5, 3, 4.5}, 1e-4);
}

TEST_F(ShooterTest, WithoutAStopperNothingIsFired) {
    BuildShooter(0.25);
    scene->Destroy(stopper->object());
    Frames(1);
    Arm();
    Seconds(2);
    EXPECT_TRUE(ShotProbe::shots.empty());
}

TEST_F(PowerUpEffectsTest, BlockerObjectIsShownExactlyWhileTheBlockerRuns) {
    SceneObject* shield = nullptr;
    backend.frameSeconds_ = 0.25;
    BuildGame([&shield](engine::Scene& s) {
        shield = &s.CreateObject("blocker");
        s.CreateObject("effects").AddComponent<PowerUp_Blocker>().blockerObject = shield;
    });
    EXPECT_TRUE(shield->activeSelf());  // as placed in the scene, until the first frame
    Frames(1);
    EXPECT_FALSE(shield->activeSelf());

    manager->ActivatePowerUp(2);
    Frames(1);
    EXPECT_TRUE(shield->activeSelf());
    Seconds(4.5);  // 4.75 s into the 5
    EXPECT_TRUE(shield->activeSelf());
    Frames(1);
    EXPECT_FALSE(shield->activeSelf());
}

}  // namespace
