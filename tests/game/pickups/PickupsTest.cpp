// Pickups: the trigger entry that removes them with a sound and hands out their reward, and the
// removal without reward of pickups that slid out of the field.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/physics/PhysicsWorld.h"
#include "game/pickups/PowerUpsAddBall.h"
#include "game/pickups/PowerUpsBonus.h"
#include "game/pickups/PowerUpsCurrency.h"
#include "game/pickups/PowerUpsIncreaseStopper.h"
#include "game/pickups/PowerUpsShield.h"
#include "game/pickups/PowerUpsThreeBall.h"
#include "game/powerups/PowerupsScene.h"

namespace {

constexpr Vector kPickupAt{1.5f, 2.25f};

struct Reward {
    float shooter, blocker, heavy;
    bool doubleStick;
    int points;
    size_t balls;
    bool operator==(const Reward&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Reward& r) {
    return os << "{shooter " << r.shooter << ", blocker " << r.blocker << ", heavy " << r.heavy
              << ", doubleStick " << r.doubleStick << ", points " << r.points << ", balls "
              << r.balls << "}";
}

// Timers part-way down and 100 points, so every reward must be the full arming and nothing
// may be charged.
constexpr Reward kBefore{1, 1, 1, false, 100, 1};

class PickupsTest : public powerups_test::PowerupsScene {
protected:
    // A scene with one ball in play, one pickup of the given kind at `at` inside a row, and a
    // collider to enter it with.
    template <class Pickup>
    void WithPickup(Vector at = kPickupAt) {
        BuildGame([this, at](engine::Scene& s) {
            row = &s.CreateObject("row");
            pickup = &s.CreateObject("pickup", &row->transform());
            pickup->transform().localPosition = at;
            pickup->AddComponent<engine::CircleCollider>().isTrigger = true;
            pickup->AddComponent<Pickup>();
            entering = &s.CreateObject("visitor").AddComponent<engine::CircleCollider>();
            entering->object().transform().localPosition = Vector{-2, 5};
        });
        manager->ShooterTimer = 4;
        manager->BlockTimer = 6;
        manager->HeavyTimer = 8;
        manager->shooter_tmr = kBefore.shooter;
        manager->blocker_tmr = kBefore.blocker;
        manager->heavy_tmr = kBefore.heavy;
        scores->specialPoints(kBefore.points);
        balls->AddNewBall(Vector{-1, 0});
        target = pickup;
    }
    void Enter() {
        for (auto& c : pickup->components())
            if (auto* p = dynamic_cast<BonusPowers*>(c.get())) p->OnTriggerEnter(*entering);
    }
    // Each kind of pickup, made by WithPickup, with the state it leaves behind.
    std::vector<std::tuple<const char*, std::function<void()>, Reward>> Kinds() {
        return {
            // name, pickup, then shooter, blocker, heavy, doubleStick, points, balls
            {"add ball", [this] { WithPickup<PowerUpsAddBall>(); }, {1, 1, 1, false, 100, 2}},
            {"bonus", [this] { WithPickup<PowerUpsBonus>(); }, {1, 1, 8, false, 100, 1}},
            {"currency", [this] { WithPickup<PowerUpsCurrency>(); }, {1, 1, 1, false, 110, 1}},
            {"increase stopper",
             [this] { WithPickup<PowerUpsIncreaseStopper>(); },
             {1, 1, 1, true, 100, 1}},
            {"shield", [this] { WithPickup<PowerUpsShield>(); }, {1, 6, 1, false, 100, 1}},
            {"three ball", [this] { WithPickup<PowerUpsThreeBall>(); }, {4, 1, 1, false, 100, 1}},
        };
    }
    Reward Now() const {
        return {manager->shooter_tmr, manager->blocker_tmr,    manager->heavy_tmr,
                manager->doubleStick, scores->specialPoints(), balls->ballList.size()};
    }

    SceneObject* row = nullptr;
    SceneObject* pickup = nullptr;
    Ref<SceneObject> target;  // reads empty once the pickup is gone
    engine::CircleCollider* entering = nullptr;
};

TEST_F(PickupsTest, EnteringRemovesThePickupWithOneSoundAndGivesItsReward) {
    for (const auto& [name, make, after] : Kinds()) {
        SCOPED_TRACE(name);
        make();

        Enter();

        EXPECT_EQ(Now(), after);
        EXPECT_EQ(sounds->consumables, 1);
        ASSERT_TRUE(target);  // still readable for the rest of the frame
        EXPECT_TRUE(target->isDestroying());
        Frames(1);
        EXPECT_FALSE(target);
    }
}

TEST_F(PickupsTest, AnExtraBallAppearsWhereThePickupStood) {
    WithPickup<PowerUpsAddBall>();
    row->transform().localPosition = Vector{0, -0.5f};
    Enter();
    ASSERT_EQ(balls->ballList.size(), 2u);
    Vector at = balls->ballList.back()->transform().position();
    EXPECT_FLOAT_EQ(at.x, kPickupAt.x);
    EXPECT_FLOAT_EQ(at.y, kPickupAt.y - 0.5f);
}

TEST_F(PickupsTest, APickupSunkBelowTheFieldGoesWithoutRewardOrSound) {
    const std::pair<float, bool> cases[] = {{-1.0f, true}, {-1.01f, false}, {-3, false}};
    for (auto [rowY, stays] : cases) {
        SCOPED_TRACE("row at y " + std::to_string(rowY));
        WithPickup<PowerUpsCurrency>(Vector{0.5f, 0});
        row->transform().localPosition = Vector{0, rowY};  // the row carried it down

        Frames(3);

        EXPECT_EQ(bool(target), stays);
        EXPECT_EQ(sounds->consumables, 0);
        EXPECT_EQ(scores->specialPoints(), kBefore.points);
    }
}

// The real path: a moving ball body runs into the pickup's trigger during a physics step.
TEST_F(PickupsTest, ABallFlyingIntoThePickupCollectsItOnce) {
    WithPickup<PowerUpsCurrency>(Vector{0, 1});
    auto& ball = scene->CreateObject("flying ball");
    auto& body = ball.AddComponent<engine::Body>();
    ball.AddComponent<engine::CircleCollider>().radius = 0.15f;
    body.velocity(Vector{0, 5});

    for (int i = 0; i < 60 && target; ++i) Frames(1);
    EXPECT_FALSE(target);
    Frames(30);  // a trigger does not stop the ball, and it is taken only once

    EXPECT_GT(ball.transform().position().y, 2);
    EXPECT_EQ(scores->specialPoints(), kBefore.points + 10);
    EXPECT_EQ(sounds->consumables, 1);
}

// Two balls run into one pickup in the same physics step: both entries reach the pickup, which
// is pending destruction at the second, and it leaves the state that one ball leaves.
TEST_F(PickupsTest, TwoBallsEnteringInOneStepCollectItOnce) {
    for (const auto& [name, make, after] : Kinds()) {
        SCOPED_TRACE(name);
        Reward one{};
        for (int visitors : {1, 2}) {
            make();
            for (int i = 0; i < visitors; ++i) {
                auto& ball = scene->CreateObject("flying ball");
                // 0.1 off the pickup's rim, reached in the first step and seen at the next.
                ball.transform().localPosition = kPickupAt + Vector{i ? 0.3f : -0.3f, -0.6f};
                ball.AddComponent<engine::Body>().velocity(Vector{0, 12});
                auto& circle = ball.AddComponent<engine::CircleCollider>();
                circle.radius = 0.1f;
                circle.Refresh();
            }
            Frames(2);
            EXPECT_FALSE(target);
            EXPECT_EQ(sounds->consumables, 1);
            if (visitors == 1) one = Now();
        }
        EXPECT_EQ(Now(), one);
        // The reward itself, give or take the two frames that the timers ran down.
        EXPECT_NEAR(one.shooter, after.shooter, 0.05);
        EXPECT_NEAR(one.blocker, after.blocker, 0.05);
        EXPECT_NEAR(one.heavy, after.heavy, 0.05);
        EXPECT_EQ(one.doubleStick, after.doubleStick);
        EXPECT_EQ(one.points, after.points);
        EXPECT_EQ(one.balls, after.balls);
    }
}

}  // namespace
