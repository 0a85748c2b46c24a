// The ball solver: which bodies the engine hands it, that its contacts reach both sides as
// Box2D's do, that no ball goes through a shape however fast, and that a ball a shape appears
// on or grows into comes out on the side where there is room.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

constexpr uint16_t kBallCategory = 2;

// A ball of the game's kind: it meets everything but other balls.
SceneObject& GameBall(Scene& s, const std::string& name, Vector at, Vector velocity,
                      float radius = 0.1f) {
    SceneObject& b = MakeBall(s, name, at, velocity, radius);
    auto* c = b.GetComponent<engine::Collider>();
    c->category = kBallCategory;
    c->mask = static_cast<uint16_t>(~kBallCategory);
    c->Refresh();
    return b;
}

class BallSolverTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        engine::PhysicsWorld::ballSolver = true;
        SceneFixtureOn::TearDown();
    }
    size_t Solved() const { return scene->physics().solverBallCount(); }
};

TEST_F(BallSolverTest, TakesMovingCirclesThatMeetNoOtherMovingBody) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> change;
        bool solved;
    };
    const Case cases[] = {
        {"a ball of the game", [](SceneObject&) {}, true},
        {"one that meets its own kind",
         [](SceneObject& b) { b.GetComponent<engine::Collider>()->mask = 0xFFFF; }, false},
        {"one with friction",
         [](SceneObject& b) { b.GetComponent<engine::Collider>()->material.friction = 0.4f; },
         false},
        {"one that loses speed",
         [](SceneObject& b) { b.GetComponent<engine::Collider>()->material.bounciness = 0.5f; },
         false},
        {"one that falls",
         [](SceneObject& b) {
             BodyOf(b).gravityScale = 1;
             BodyOf(b).Refresh();
         },
         false},
        {"one with a second collider",
         [](SceneObject& b) { b.AddComponent<engine::BoxCollider>().category = kBallCategory; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* ball = nullptr;
        Build([&](Scene& s) {
            ball = &GameBall(s, "ball", {0, 0}, {6, 0});
            MakeWall(s, "wall", {2, 0}, {0.5f, 4});
        });
        c.change(*ball);
        ball->GetComponent<engine::Collider>()->Refresh();
        EXPECT_EQ(Solved(), c.solved ? 1u : 0u);
        // Whoever moves it, it meets the wall and comes back.
        Seconds(0.5);
        EXPECT_EQ(Log(*ball).contacts.size(), 1u);
        EXPECT_LT(BodyOf(*ball).velocity().x, 0);
    }
}

TEST_F(BallSolverTest, BallsGoBackToBox2DWhenAMovingBodyCouldMeetThem) {
    std::vector<SceneObject*> balls;
    Build([&](Scene& s) {
        for (int i = 0; i < 3; ++i)
            balls.push_back(&GameBall(s, "ball", {0, static_cast<float>(i) - 1}, {6, 0}));
        MakeWall(s, "wall", {2, 0}, {0.5f, 8});
    });
    Frames(6);
    EXPECT_EQ(Solved(), 3u);
    Vector before = balls[0]->transform().position();
    // A moving body that meets balls: from now on they are all Box2D's, moving on as they were.
    SceneObject& hunter = MakeBall(*scene, "hunter", {-2, 3}, {0, 0});
    hunter.GetComponent<engine::Collider>()->category = 4;
    hunter.GetComponent<engine::Collider>()->Refresh();
    EXPECT_EQ(Solved(), 0u);
    Frames(1);
    EXPECT_NEAR(balls[0]->transform().position().x, before.x + 0.1f, 1e-4);
    EXPECT_NEAR(BodyOf(*balls[0]).velocity().x, 6, 1e-4);
}

// The same contact, heard through Box2D and through the solver: both sides, the normals
// pointing at the other side, the point on the wall's face, in the same frame.
TEST_F(BallSolverTest, ContactsReachBothSidesAsBox2DDeliversThem) {
    struct Heard {
        int frame;
        physics_test::HeardContact ball, wall;
    };
    std::vector<Heard> heard;
    for (bool solver : {false, true}) {
        engine::PhysicsWorld::ballSolver = solver;
        SceneObject *ball = nullptr, *wall = nullptr;
        Build([&](Scene& s) {
            ball = &GameBall(s, "ball", {0, 0.3f}, {6, -1});
            wall = &MakeWall(s, "wall", {2, 0}, {0.5f, 4});
        });
        EXPECT_EQ(Solved(), solver ? 1u : 0u);
        int frame = 0;
        while (Log(*ball).contacts.empty() && frame < 60) {
            Frames(1);
            ++frame;
        }
        ASSERT_EQ(Log(*ball).contacts.size(), 1u);
        ASSERT_EQ(Log(*wall).contacts.size(), 1u);
        heard.push_back({frame, Log(*ball).contacts[0], Log(*wall).contacts[0]});
    }
    const Heard &box2d = heard[0], &solver = heard[1];
    EXPECT_EQ(solver.frame, box2d.frame);
    for (auto [a, b] : {std::pair{box2d.ball, solver.ball}, std::pair{box2d.wall, solver.wall}}) {
        EXPECT_EQ(b.other, a.other);
        EXPECT_EQ(b.tag, a.tag);
        EXPECT_EQ(b.pointCount, 1);
        EXPECT_NEAR(b.normal.x, a.normal.x, 1e-4);
        EXPECT_NEAR(b.normal.y, a.normal.y, 1e-4);
        EXPECT_NEAR(b.point.x, a.point.x, 0.01f);
        EXPECT_NEAR(b.point.y, a.point.y, 0.02f);
    }
    EXPECT_NEAR(solver.ball.normal.x, 1, 1e-4);
    EXPECT_NEAR(solver.wall.normal.x, -1, 1e-4);
}

// Faster than a shape is thick, in one sub-step: still met, never passed.
TEST_F(BallSolverTest, NoBallGoesThroughAThinShapeHoweverFast) {
    for (float speed : {50.f, 600.f, 6000.f}) {
        for (bool moving : {false, true}) {
            SCOPED_TRACE(std::to_string(speed) + (moving ? " moving" : " static"));
            SceneObject *ball = nullptr, *sheet = nullptr;
            Build([&](Scene& s) {
                ball = &GameBall(s, "ball", {0, 0}, {speed, 0.37f * speed});
                sheet = &MakeWall(s, "sheet", {3, 0}, {0.02f, 2000});
                if (moving) sheet->AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
            });
            for (int i = 0; i < 20; ++i) {
                if (moving) sheet->transform().localPosition.x -= 0.01f;
                Frames(1);
                ASSERT_LT(ball->transform().position().x, sheet->transform().position().x);
            }
            EXPECT_EQ(Log(*ball).contacts.size(), 1u);
        }
    }
}

// A brick appears on a ball that is beside a wall, in the gap that a ball cannot pass: the
// ball must come out into the field, not into the wall.
TEST_F(BallSolverTest, ShapeAppearingOnABallPushesItWhereThereIsRoom) {
    for (float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        SceneObject* ball = nullptr;
        Build([&](Scene& s) {
            MakeWall(s, "wall", {side * 3.3f, 0}, {1, 10});  // inner face at 2.8
            ball = &GameBall(s, "ball", {side * 2.55f, 0.05f}, {side * 1, 0.5f});
        });
        Frames(1);
        SceneObject& brick = MakeWall(*scene, "brick", {side * 2.4f, 0}, {0.72f, 0.72f});
        Frames(1);
        Vector p = ball->transform().position();
        EXPECT_LT(std::abs(p.x), 2.8f - 0.09f);
        EXPECT_GT(std::abs(p.y), 0.36f + 0.09f) << "outside the brick";
        EXPECT_FALSE(Log(brick).contacts.empty());
    }
}

// The heavy ball is the same ball scaled up: it bounces off a wall at its larger radius, and
// one that grows against a wall is pushed out of it.
TEST_F(BallSolverTest, BallBouncesAtTheSizeItHasNow) {
    SceneObject* ball = nullptr;
    Build([&](Scene& s) {
        MakeWall(s, "wall", {2.25f, 0}, {0.5f, 10});  // face at 2
        ball = &GameBall(s, "ball", {1.8f, 0}, {0, 1});
    });
    Frames(1);
    ball->transform().localScale = {1.45f, 1.45f, 1};
    Frames(1);
    EXPECT_LT(ball->transform().position().x, 2 - 0.14f);
    BodyOf(*ball).velocity({0.6f, 0});  // slow, so each frame's end shows where it is
    float nearest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        nearest = std::max(nearest, ball->transform().position().x);
    }
    EXPECT_NEAR(nearest, 2 - 0.145f, 0.01f);
    EXPECT_LT(BodyOf(*ball).velocity().x, 0);
}

}  // namespace
