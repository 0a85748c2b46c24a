// Hundreds of balls that do not meet each other: the world may simulate them in several
// groups, and every ball must still meet the whole field, moved by code or not, and any
// moving body that can meet balls.
#include <gtest/gtest.h>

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

constexpr int kBalls = 600;
constexpr uint16_t kBallCategory = 2;

class PhysicsCrowdTest : public testing_support::SceneFixture {
protected:
    // A column of balls at x = 0, all heading right.
    void AddBalls(Scene& s) {
        for (int i = 0; i < kBalls; ++i) {
            SceneObject& b = MakeBall(s, "ball" + std::to_string(i), {0, i * 0.25f - 75}, {6, 0});
            auto* c = b.GetComponent<engine::Collider>();
            c->category = kBallCategory;
            c->mask = static_cast<uint16_t>(~kBallCategory);
            balls.push_back(&b);
        }
    }
    std::vector<SceneObject*> balls;
};

TEST_F(PhysicsCrowdTest, EveryBallMeetsTheMovedWallAndTheTrigger) {
    SceneObject *wall = nullptr, *strip = nullptr;
    Build([&](Scene& s) {
        AddBalls(s);
        wall = &MakeWall(s, "wall", {10, 0}, {0.5f, 200});
        wall->AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
        strip = &MakeWall(s, "strip", {1, 0}, {0.2f, 200});
        strip->GetComponent<engine::Collider>()->isTrigger = true;
    });
    EXPECT_EQ(scene->physics().bodyCount(), kBalls + 2u);
    Frames(1);
    wall->transform().localPosition.x = 2;
    Seconds(1);
    // Each ball crosses the strip on its way to the wall and again on its way back.
    EXPECT_EQ(Log(*strip).triggers.size(), 2u * kBalls);
    EXPECT_EQ(Log(*wall).contacts.size(), static_cast<size_t>(kBalls));
    int turned = 0;
    for (SceneObject* b : balls)
        if (Log(*b).contacts.size() == 1 && BodyOf(*b).velocity().x < -5.9f &&
            b->transform().position().x < 1.75f)
            ++turned;
    EXPECT_EQ(turned, kBalls);
}

TEST_F(PhysicsCrowdTest, MovingBodyThatMeetsBallsMeetsEachOfThem) {
    Build([&](Scene& s) { AddBalls(s); });
    Frames(1);
    // A bar sweeping down the column, made after the balls: it must hit every one of them,
    // so they can no longer be kept apart from it.
    SceneObject& bar = scene->CreateObject("bar");
    bar.transform().localPosition = {3, 0};
    auto& body = bar.AddComponent<engine::Body>();
    auto& box = bar.AddComponent<engine::BoxCollider>();
    box.size = {0.5f, 200};
    box.Refresh();
    bar.AddComponent<physics_test::ContactLog>();
    body.velocity({-6, 0});
    Seconds(0.5);
    EXPECT_EQ(Log(bar).contacts.size(), static_cast<size_t>(kBalls));
}

}  // namespace
