// A paddle moved by code that drives balls into a wall: however hard it hits them, and however
// little room it leaves them, no ball may come out on the far side of the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestSupport.h"
#include "support/SceneFixture.h"

using engine::Scene;
using engine::SceneObject;
using engine::Vector;
using physics_test::BodyOf;
using physics_test::MakeBall;
using physics_test::MakeWall;

namespace {

constexpr uint16_t kBallCategory = 2;
constexpr float kWallFace = -2.8f;

struct PinchCase {
    const char* name;
    float paddleSpeed;  // units per second, towards the wall
    float ballRadius;
    float endDegrees;  // the slant of the paddle's end
};

void PrintTo(const PinchCase& c, std::ostream* out) {
    *out << c.name;
}

class PhysicsPinchTest : public testing_support::SceneFixture,
                         public ::testing::WithParamInterface<PinchCase> {};

// Shaped like the enlarged stopper: a flat middle and a slanted end on a child, the whole
// driven by code to a stop that leaves less room by the wall than a heavy ball needs. Box2D
// bounces a ball caught there between the wall and the oncoming end many times within one
// step, each bounce off the end adds twice its speed, and the ball, hundreds of units a
// second fast, came out through the wall. A grid of balls (they do not meet each other)
// falls onto the end's path, so some are caught at every moment of the approach.
TEST_P(PhysicsPinchTest, NoBallComesOutBehindTheWall) {
    const PinchCase& c = GetParam();
    int behind = 0;
    int pinched = 0;  // balls thrown off far faster than one bounce off the paddle could
    std::string first;
    // The paddle sets off from a few places, so that it meets the balls at other moments.
    for (int phase = 0; phase < 12; ++phase) {
        SceneObject* paddle = nullptr;
        std::vector<SceneObject*> balls;
        Build([&](Scene& s) {
            MakeWall(s, "wall", {kWallFace - 0.5f, 0}, {1.0f, 20});
            paddle = &s.CreateObject("paddle");
            paddle->transform().localPosition = {-0.6f - 0.042f * static_cast<float>(phase),
                                                 -2.75f};
            paddle->AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
            auto& middle = paddle->AddComponent<engine::BoxCollider>();
            middle.size = {0.9f, 0.3f};
            middle.material = {1, 0};
            middle.Refresh();
            SceneObject& end = s.CreateObject("end", &paddle->transform());
            end.transform().localPosition = {-0.675f, -0.015f};
            end.transform().localRotation = c.endDegrees;
            auto& box = end.AddComponent<engine::BoxCollider>();
            box.size = {0.51f, 0.21f};
            box.material = {1, 0};
            box.Refresh();
            for (int i = 0; i < 40; ++i)
                for (int j = 0; j < 20; ++j) {
                    Vector at{-2.44f + 0.004f * static_cast<float>(i),
                              -2.56f + 0.006f * static_cast<float>(j)};
                    SceneObject& b = MakeBall(s, "ball", at, {0, -7}, c.ballRadius);
                    auto* collider = b.GetComponent<engine::Collider>();
                    collider->category = kBallCategory;
                    collider->mask = static_cast<uint16_t>(~kBallCategory);
                    collider->Refresh();
                    balls.push_back(&b);
                }
        });
        for (int frame = 0; frame < 8; ++frame) {
            Vector& at = paddle->transform().localPosition;
            at.x = std::max(-1.6f, at.x - c.paddleSpeed / 60.f);
            Frames(1);
            for (SceneObject* b : balls) {
                Vector p = b->transform().position();
                if (p.x < kWallFace - 0.02f) {
                    ++behind;
                    if (first.empty())
                        first = "frame " + std::to_string(frame) + ": a ball at " +
                                std::to_string(p.x) + ", " + std::to_string(p.y);
                }
                // The game holds every ball at its own speed after each frame.
                engine::Body& body = BodyOf(*b);
                if (body.velocity().Magnitude() > 7 + 4 * c.paddleSpeed) ++pinched;
                body.velocity(body.velocity().Normalized() * 7);
            }
        }
    }
    EXPECT_GT(pinched, 0) << "no ball was caught between the paddle and the wall";
    EXPECT_EQ(behind, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(
    Pinches, PhysicsPinchTest,
    ::testing::Values(PinchCase{"heavy_ball_paddle_at_top_speed", 30, 0.16f, 18},
                      PinchCase{"heavy_ball_paddle_20", 20, 0.16f, 18},
                      PinchCase{"heavy_ball_paddle_12", 12, 0.16f, 18}),
    [](const ::testing::TestParamInfo<PinchCase>& info) { return std::string(info.param.name); });

}  // namespace
