// Contacts and trigger entries: queued during the step, dispatched after it to live objects,
// with the other side, its tag and the contact geometry; category and mask filtering.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsTestSupport.h"
#include "support/SceneFixture.h"

using engine::Scene;
using engine::SceneObject;
using engine::Vector;
using physics_test::Log;
using physics_test::MakeBall;
using physics_test::MakeWall;

namespace {

class PhysicsContactTest : public testing_support::SceneFixture {
protected:
    // A ball at the origin heading right into a wall whose face is at x = 1.75.
    void BuildBallAndWall(Vector velocity = {6, 0}, float startX = 0) {
        Build([&](Scene& s) {
            ball = &MakeBall(s, "ball", {startX, 0}, velocity);
            wall = &MakeWall(s, "wall", {2, 0}, {0.5f, 4});
        });
    }
    SceneObject* ball = nullptr;
    SceneObject* wall = nullptr;
};

TEST_F(PhysicsContactTest, BothSidesHearTheOtherItsTagNormalAndPoint) {
    BuildBallAndWall();
    Seconds(0.5);
    ASSERT_EQ(Log(*ball).contacts.size(), 1u);
    ASSERT_EQ(Log(*wall).contacts.size(), 1u);
    const auto& b = Log(*ball).contacts[0];
    const auto& w = Log(*wall).contacts[0];
    EXPECT_EQ(b.other, "wall");
    EXPECT_EQ(b.tag, "Wall");
    EXPECT_EQ(w.other, "ball");
    EXPECT_EQ(w.tag, "Ball");
    EXPECT_EQ(b.collider, w.otherCollider);
    EXPECT_EQ(w.collider, b.otherCollider);
    EXPECT_EQ(b.collider, ball->GetComponent<engine::Collider>());
    EXPECT_NEAR(b.normal.x, 1, 1e-4);
    EXPECT_NEAR(w.normal.x, -1, 1e-4);
    ASSERT_EQ(b.pointCount, 1);
    EXPECT_NEAR(b.point.x, 1.75f, 0.02f);
    EXPECT_NEAR(b.point.y, 0, 1e-3);
    EXPECT_EQ(scene->physics().queuedEventCount(), 0u);
}

TEST_F(PhysicsContactTest, HandlersMayDestroyAndCreateBodies) {
    BuildBallAndWall();
    SceneObject* spawned = nullptr;
    Log(*wall).onContact = [&](physics_test::ContactLog& self, const engine::Contact& c) {
        engine::Destroy(*c.other);
        // The world is unlocked by now: a body made here is really simulated.
        spawned = &MakeBall(self.scene(), "spawned", {0, 1}, {0, 3});
    };
    Seconds(0.5);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(scene->Find("ball"), nullptr);
    EXPECT_EQ(scene->physics().bodyCount(), 2u);  // the wall and the new ball
    EXPECT_GT(spawned->transform().position().y, 1.5f);
}

TEST_F(PhysicsContactTest, ObjectPendingDestructionStillHearsItsStep) {
    BuildBallAndWall({12, 0}, 1.6f);  // reaches the wall within the first frame
    int ballHeard = 0;
    Log(*ball).onContact = [&](physics_test::ContactLog&, const engine::Contact&) { ++ballHeard; };
    engine::Destroy(*ball);
    Frames(1);
    // Both sides hear of it: the ball stays readable until the end of the frame.
    EXPECT_EQ(ballHeard, 1);
    ASSERT_EQ(Log(*wall).contacts.size(), 1u);
    EXPECT_EQ(Log(*wall).contacts[0].other, "ball");
    EXPECT_EQ(scene->Find("ball"), nullptr);
    EXPECT_EQ(scene->physics().bodyCount(), 1u);
}

TEST_F(PhysicsContactTest, ReceiverDestroyedByAnEarlierHandlerStillHearsTheRestOfTheStep) {
    // Two balls reach the wall in the same step; the first contact the wall hears destroys
    // both balls, and each ball still hears its own contact, once.
    SceneObject* other = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {1.5f, 1}, {6, 0});
        other = &MakeBall(s, "other", {1.5f, -1}, {6, 0});
        wall = &MakeWall(s, "wall", {2, 0}, {0.5f, 4});
    });
    int wallHeard = 0;
    Log(*wall).onContact = [&](physics_test::ContactLog&, const engine::Contact&) {
        if (++wallHeard == 1) {
            engine::Destroy(*ball);
            engine::Destroy(*other);
        }
    };
    std::vector<std::string> ballsHeard;
    Log(*ball).onContact =
        Log(*other).onContact = [&](physics_test::ContactLog& self, const engine::Contact& c) {
            EXPECT_EQ(c.other->name, "wall");
            ballsHeard.push_back(self.object().name);
        };
    Frames(3);
    EXPECT_EQ(wallHeard, 2);
    std::sort(ballsHeard.begin(), ballsHeard.end());
    EXPECT_EQ(ballsHeard, (std::vector<std::string>{"ball", "other"}));
    EXPECT_EQ(scene->physics().bodyCount(), 1u);
}

TEST_F(PhysicsContactTest, TriggerReportsEntryAndLetsTheBallThrough) {
    SceneObject* trigger = nullptr;
    Build([&](Scene& s) {
        ball = &MakeBall(s, "ball", {0, 0}, {6, 0});
        trigger = &MakeWall(s, "pickup", {1, 0}, {0.5f, 0.5f});
        trigger->GetComponent<engine::Collider>()->isTrigger = true;
    });
    Seconds(0.5);
    EXPECT_EQ(Log(*trigger).triggers, (std::vector<std::string>{"ball"}));
    EXPECT_TRUE(Log(*trigger).contacts.empty());
    EXPECT_TRUE(Log(*ball).contacts.empty());
    EXPECT_TRUE(Log(*ball).triggers.empty());
    EXPECT_GT(ball->transform().position().x, 2.5f);
    EXPECT_NEAR(physics_test::BodyOf(*ball).velocity().x, 6, 1e-4);
}

struct FilterCase {
    const char* name;
    uint16_t mask;  // the balls' mask; both are in category 2
    bool collide;
};

class PhysicsFilterTest : public testing_support::SceneFixture,
                          public testing::WithParamInterface<FilterCase> {};

TEST_P(PhysicsFilterTest, BallsMeetOnlyWhenTheirMasksAllowIt) {
    SceneObject *left = nullptr, *right = nullptr;
    Build([&](Scene& s) {
        left = &MakeBall(s, "left", {-1, 0}, {4, 0});
        right = &MakeBall(s, "right", {1, 0}, {-4, 0});
        for (SceneObject* o : {left, right}) {
            auto* c = o->GetComponent<engine::Collider>();
            c->category = 2;
            c->mask = GetParam().mask;
        }
    });
    Seconds(0.5);
    EXPECT_EQ(Log(*left).contacts.size(), GetParam().collide ? 1u : 0u);
    float vx = physics_test::BodyOf(*left).velocity().x;
    EXPECT_NEAR(vx, GetParam().collide ? -4 : 4, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Masks, PhysicsFilterTest,
                         testing::Values(FilterCase{"all", 0xFFFF, true},
                                         FilterCase{"notOwnKind", 0xFFFF & ~2, false},
                                         FilterCase{"nothing", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
