// Pickups: the trigger entry that removes them with a sound and hands out their reward, and the
// removal without reward of pickups that slid out of the field.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/physics/PhysicsWorld.h"
#include "game/powerups/PowerUpsAddBall.h"
#include "game/powerups/PowerUpsBonus.h"
#include "game/powerups/PowerUpsCurrency.h"
#include "game/powerups/PowerUpsIncreaseStopper.h"
#include "game/powerups/PowerUpsShield.h"
#include "game/powerups/PowerUpsThreeBall.h"
#include "powerups/PowerupsScene.h"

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
    const std::tuple<const char*, std::function<void()>, Reward> cases[] = {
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
    for (const auto& [name, make, after] : cases) {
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

}  // namespace
