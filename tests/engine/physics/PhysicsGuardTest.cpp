// Values that are not finite numbers never reach the physics: a bad velocity or pose is refused
// with one log line and the body stays where it was. The release path is taken here through
// PhysicsGuard's stop hook (the debug stop is replaced by one that writes the line down); the
// debug stop itself has a death test of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "support/SceneFixture.h"

using engine::PhysicsGuard;
using engine::Scene;
using engine::SceneObject;
using engine::Vector;
using physics_test::BodyOf;
using physics_test::MakeBall;
using physics_test::MakeWall;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::vector<std::string> stops;
void Record(const std::string& line) {
    stops.push_back(line);
}

bool Finite(Vector v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

class PhysicsGuardTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        stops.clear();
        previous_ = PhysicsGuard::SetStop(Record);
    }
    void TearDown() override {
        PhysicsGuard::SetStop(previous_);
        SceneFixtureOn::TearDown();
    }
    // A ball gliding right at 3 units a second, and a kinematic paddle under it.
    void BuildField() {
        Build([&](Scene& s) {
            ball = &MakeBall(s, "ball", {0, 0}, {3, 0});
            paddle = &MakeWall(s, "paddle", {0, -3}, {1, 0.2f});
            paddle->AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
        });
        Frames(1);
    }

    SceneObject* ball = nullptr;
    SceneObject* paddle = nullptr;
    engine::Log::Capture log;

private:
    PhysicsGuard::Stop previous_ = nullptr;
};

const float kBad[] = {kNaN, kInf, -kInf, 1e38f};

TEST_F(PhysicsGuardTest, BadVelocityIsRefusedAndTheOldOneKept) {
    for (float bad : kBad) {
        SCOPED_TRACE(bad);
        BuildField();
        stops.clear();
        BodyOf(*ball).velocity({bad, 1});
        EXPECT_EQ(stops.size(), 1u);
        EXPECT_EQ(BodyOf(*ball).velocity(), Vector(3, 0));
        float x = ball->transform().position().x;
        Frames(6);
        EXPECT_NEAR(ball->transform().position().x, x + 0.3f, 1e-3);
    }
    EXPECT_TRUE(log.Contains("physics: refused a velocity of (nan, 1) for ball"));
}

TEST_F(PhysicsGuardTest, BadPoseWrittenByCodeLeavesTheBodyWhereItWas) {
    struct Case {
        const char* name;
        void (*spoil)(engine::Transform&, float);
    };
    const Case cases[] = {
        {"position", [](engine::Transform& t, float bad) { t.localPosition.x = bad; }},
        {"rotation", [](engine::Transform& t, float bad) { t.localRotation = bad; }},
        {"scale", [](engine::Transform& t, float bad) { t.localScale.y = bad; }},
    };
    for (const Case& c : cases) {
        for (float bad : kBad) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(bad));
            BuildField();
            stops.clear();
            Vector ballAt = ball->transform().position();
            Vector paddleAt = paddle->transform().position();
            // The paddle's controller keeps writing the bad value, as a drag to a broken
            // pointer position would; the ball gets it once.
            c.spoil(ball->transform(), bad);
            for (int i = 0; i < 5; ++i) {
                c.spoil(paddle->transform(), bad);
                Frames(1);
            }
            EXPECT_EQ(stops.size(), 2u) << "one line for each body, not one a frame";
            EXPECT_NEAR(ball->transform().position().x, ballAt.x + 5 * 3.f / 60, 1e-3);
            EXPECT_EQ(ball->transform().localRotation, 0);
            EXPECT_EQ(ball->transform().localScale, Vector::one());
            EXPECT_EQ(paddle->transform().position(), paddleAt);
            EXPECT_EQ(BodyOf(*ball).velocity(), Vector(3, 0));

            // A good value afterwards is taken again.
            paddle->transform().localPosition = {1, -3};
            Frames(1);
            EXPECT_EQ(paddle->transform().position(), Vector(1, -3));
            EXPECT_EQ(stops.size(), 2u);
        }
    }
}

TEST_F(PhysicsGuardTest, BodyMadeAtABadPositionStartsAtTheOrigin) {
    BuildField();
    SceneObject& lost = MakeBall(*scene, "lost", {kNaN, 2}, {0, 1});
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_EQ(lost.transform().position(), Vector());
    Frames(6);
    EXPECT_TRUE(Finite(lost.transform().position()));
    EXPECT_NEAR(lost.transform().position().y, 0.1f, 1e-3);
}

#ifndef NDEBUG
// A debug build stops at the fault, so the code that made the value is found.
TEST(PhysicsGuardDeathTest, DebugBuildStopsAtABadVelocity) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            Scene scene([](Scene& s) { MakeBall(s, "ball", {0, 0}, {1, 0}); });
            scene.Load();
            physics_test::BodyOf(*scene.Find("ball")).velocity({kNaN, 0});
        },
        "refused a velocity of \\(nan, 0\\) for ball");
}
#endif

}  // namespace
