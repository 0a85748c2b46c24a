// Bodies and the transforms they follow: elastic bounces, sub-steps, moves made by code,
// colliders that follow the world scale, and switching a Body off.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsTestSupport.h"
#include "support/SceneFixture.h"

using engine::Scene;
using engine::SceneObject;
using engine::Vector;
using physics_test::BodyOf;
using physics_test::Log;
using physics_test::MakeBall;
using physics_test::MakeWall;

namespace {

using PhysicsBodyTest = testing_support::SceneFixture;

struct BounceCase {
    const char* name;
    Vector velocity;
};

class PhysicsBounceTest : public testing_support::SceneFixture,
                          public testing::WithParamInterface<BounceCase> {};

// Bounciness 1 without friction: the ball comes back at its own speed, mirrored in the wall,
// slow balls included.
TEST_P(PhysicsBounceTest, ElasticWallBounceKeepsSpeed) {
    Vector v = GetParam().velocity;
    SceneObject* ball = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {1.5f, 0}, v);
        MakeWall(s, "wall", {2, 0}, {0.5f, 40});
    });
    while (Log(*ball).contacts.empty() && engine::Time::time < 5) Frames(1);
    Frames(2);
    ASSERT_EQ(Log(*ball).contacts.size(), 1u);
    Vector after = BodyOf(*ball).velocity();
    EXPECT_NEAR(after.x, -v.x, 1e-3f * v.Magnitude());
    EXPECT_NEAR(after.y, v.y, 1e-3f * v.Magnitude());
}

INSTANTIATE_TEST_SUITE_P(Speeds, PhysicsBounceTest,
                         testing::Values(BounceCase{"crawl", {0.2f, 0}},
                                         BounceCase{"slow", {0.8f, 0}}, BounceCase{"game", {7, 0}},
                                         BounceCase{"slanted", {5, 4}},
                                         BounceCase{"fast", {40, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodyTest, FrameIsCutIntoEqualSubStepsOfAtMostASixtieth) {
    Build([](Scene& s) { MakeBall(s, "ball", {0, 0}, {1, 0}); });
    engine::PhysicsWorld& world = scene->physics();
    const std::pair<float, int> cases[] = {{0.f, 0},      {1 / 600.f, 1}, {1 / 120.f, 1},
                                           {1 / 60.f, 1}, {1 / 30.f, 2},  {0.05f, 3},
                                           {1 / 3.f, 20}};
    for (auto [dt, steps] : cases) {
        float x0 = scene->Find("ball")->transform().position().x;
        world.Step(dt);
        EXPECT_EQ(world.lastSubStepCount(), steps) << dt;
        EXPECT_NEAR(scene->Find("ball")->transform().position().x - x0, dt, 1e-5) << dt;
    }
}

// A wall put somewhere else by code is met there, whether it is a plain collider (a static
// body) or a kinematic Body, and whether it moves far (a jump) or a little (a slide).
struct MoveCase {
    const char* name;
    bool kinematic;
    float startX;
};

class PhysicsCodeMoveTest : public testing_support::SceneFixture,
                            public testing::WithParamInterface<MoveCase> {};

TEST_P(PhysicsCodeMoveTest, WallMovedByCodeIsMetWhereItNowStands) {
    SceneObject *ball = nullptr, *wall = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {0, 0}, {6, 0});
        wall = &MakeWall(s, "wall", {GetParam().startX, 0}, {0.5f, 4});
        if (GetParam().kinematic)
            wall->AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
    });
    Frames(1);
    wall->transform().localPosition.x = 1;  // face now at x = 0.75
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        furthest = std::max(furthest, ball->transform().position().x);
    }
    ASSERT_EQ(Log(*ball).contacts.size(), 1u);
    EXPECT_LT(furthest, 0.66f);
    EXPECT_LT(BodyOf(*ball).velocity().x, 0);
    EXPECT_EQ(wall->transform().position().x, 1);  // and the wall stays where code put it
}

INSTANTIATE_TEST_SUITE_P(Movers, PhysicsCodeMoveTest,
                         testing::Values(MoveCase{"staticJump", false, 10},
                                         MoveCase{"kinematicJump", true, 10},
                                         MoveCase{"kinematicSlide", true, 1.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row slid down onto a ball pushes it down, ahead of the row, even when the slide ends with
// the row covering most of the ball: Box2D would pull a ball teleported into that overlap out
// through the row's top, towards the ceiling. Bricks are kinematic Bodies or plain colliders
// under a row object.
class PhysicsRowSlideTest : public testing_support::SceneFixture,
                            public testing::WithParamInterface<bool> {};

TEST_P(PhysicsRowSlideTest, RowSlidOntoABallPushesItAhead) {
    SceneObject *ball = nullptr, *row = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {0, 0}, {0, 0});
        row = &s.CreateObject("row");
        row->transform().localPosition = {0, 0.6f};
        SceneObject& brick = MakeWall(s, "brick", {0, 0}, {1, 0.5f});
        if (GetParam()) {
            brick.AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
            row = &brick;
            brick.transform().localPosition = {0, 0.6f};
        } else {
            brick.transform().SetParent(&row->transform(), false);
        }
    });
    Frames(1);
    row->transform().localPosition.y = -0.15f;  // the brick spans -0.4 .. 0.1 in one frame
    Frames(1);
    EXPECT_LT(ball->transform().position().y, -0.4f - 0.1f + 0.02f);
    EXPECT_LT(BodyOf(*ball).velocity().y, 0);
    EXPECT_FLOAT_EQ(row->transform().position().y, -0.15f);
}

INSTANTIATE_TEST_SUITE_P(Bricks, PhysicsRowSlideTest, testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "kinematicBody" : "colliderInRow");
                         });

TEST_F(PhysicsBodyTest, CollidersFollowTheWorldScale) {
    SceneObject *ball = nullptr, *holder = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {0, 0}, {3, 0});
        holder = &s.CreateObject("holder");
        holder->transform().localPosition = {4, 0};
        SceneObject& wall = MakeWall(s, "wall", {0, 0}, {0.5f, 4});
        wall.transform().SetParent(&holder->transform(), false);
    });
    // The heavy ball grows to radius 0.5 and the wall's parent doubles: the wall's face comes
    // to x = 3.5 and the ball turns back with its centre at x = 3.
    Frames(1);
    ball->transform().localScale = {5, 5, 1};
    holder->transform().localScale = {2, 1, 1};
    float furthest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        furthest = std::max(furthest, ball->transform().position().x);
    }
    ASSERT_EQ(Log(*ball).contacts.size(), 1u);
    EXPECT_NEAR(furthest, 3.f, 0.06f);
}

// A ball that meets other balls is Box2D's; one that does not, the ball solver's.
class PhysicsDisableTest : public testing_support::SceneFixture,
                           public testing::WithParamInterface<bool> {};

TEST_P(PhysicsDisableTest, DisabledBodyLeavesTheWorldAndComesBackMoving) {
    const bool solved = GetParam();
    SceneObject *ball = nullptr, *wall = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {0, 0}, {4, 0});
        if (solved) {
            ball->GetComponent<engine::Collider>()->mask = static_cast<uint16_t>(~2);
            ball->GetComponent<engine::Collider>()->category = 2;
        }
        wall = &MakeWall(s, "wall", {1, 0}, {0.5f, 4});
    });
    EXPECT_EQ(scene->physics().solverBallCount(), solved ? 1u : 0u);
    Frames(1);
    BodyOf(*ball).enabled(false);
    EXPECT_EQ(scene->physics().bodyCount(), 1u);
    // Put inside the wall while out of the world: nothing bumps, nothing moves.
    ball->transform().localPosition = {1, 0, 0};
    Frames(10);
    EXPECT_EQ(ball->transform().position().x, 1);
    EXPECT_TRUE(Log(*wall).contacts.empty());

    ball->transform().localPosition = {-1, 0, 0};
    BodyOf(*ball).enabled(true);
    EXPECT_EQ(scene->physics().bodyCount(), 2u);
    EXPECT_EQ(scene->physics().solverBallCount(), solved ? 1u : 0u);
    Frames(10);
    EXPECT_NEAR(ball->transform().position().x, -1 + 4 * 10 / 60.f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Movers, PhysicsDisableTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ballSolver" : "box2d"; });

TEST_F(PhysicsBodyTest, DeactivatedObjectLeavesTheWorldAndDestroyedOneIsGone) {
    SceneObject *ball = nullptr, *wall = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {0, 0}, {4, 0});
        wall = &MakeWall(s, "wall", {1, 0}, {0.5f, 4});
    });
    wall->SetActive(false);
    EXPECT_EQ(scene->physics().bodyCount(), 1u);
    Seconds(0.5);
    EXPECT_GT(ball->transform().position().x, 1.5f);
    engine::Destroy(*ball);
    Frames(1);
    EXPECT_EQ(scene->physics().bodyCount(), 0u);
}

}  // namespace
