// The ball solver against Box2D: the same random scenes, shaped like the game's field (walls,
// brick rows that slide down by code, pickups as triggers, a stopper that is dragged sideways
// and grows, one polygon or a flat box with slanted ends, a blocker, normal and
// heavy balls whose speed is kept as the game keeps it), played once with Box2D alone and once
// with the solver. Box2D is the yardstick: hits per brick, trigger entries and headings must
// come out the same, and the solver's balls must stay inside at their speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/time/Time.h"
#include "support/SceneFixture.h"

using engine::Scene;
using engine::SceneObject;
using engine::Vector;

namespace {

constexpr uint16_t kWall = 1, kBall = 2, kBrick = 4, kPickup = 8, kStopper = 16, kBlocker = 32;
constexpr float kWallX = 2.8f, kTopY = 4.6f, kSpeed = 7;
constexpr int kScenes = 1000;
constexpr double kPlaySeconds = 2.0;
constexpr double kHeadingSeconds = 0.25;

// Counts what the physics reports to one object.
class Tally : public engine::Component {
public:
    ZINTRA_COMPONENT(Tally)
    int contacts = 0;
    std::vector<std::string> entered;
    void OnContact(const engine::Contact&) override { ++contacts; }
    void OnTriggerEnter(engine::Collider& other) override {
        entered.push_back(other.object().name);
    }
};

// Holds a ball's speed every frame, as the game does.
class KeepSpeed : public engine::Component {
public:
    ZINTRA_COMPONENT(KeepSpeed)
    void Update() override {
        auto* body = GetComponent<engine::Body>();
        body->velocity(body->velocity().Normalized() * kSpeed);
    }
};

// Slides its row 0.8 down over half a second, every `every` seconds from `first`.
class RowSlide : public engine::Component {
public:
    ZINTRA_COMPONENT(RowSlide)
    float first = 0.5f, every = 1, done = 1;
    void Update() override {
        float t = static_cast<float>(engine::Time::time);
        if (t < first) return;
        float phase = std::fmod(t - first, every);
        float target = std::min(phase / 0.5f, 1.f);
        if (done >= 1 && target < 1) done = 0;
        if (target > done) {
            transform().localPosition.y -= 0.8f * (target - done);
            done = target;
        }
    }
};

// Drags the stopper sideways, and grows it once.
class StopperDrag : public engine::Component {
public:
    ZINTRA_COMPONENT(StopperDrag)
    float amplitude = 1.5f, rate = 2, phase = 0, growAt = 1;
    void Update() override {
        float t = static_cast<float>(engine::Time::time);
        transform().localPosition.x = amplitude * std::sin(rate * t + phase);
        float grown = std::clamp((t - growAt) / 0.3f, 0.f, 1.f);
        float s = 1 + 0.5f * grown;
        transform().localScale = {s, s, 1};
    }
};

engine::BoxCollider& Box(SceneObject& o, Vector size, uint16_t category, uint16_t mask) {
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.category = category;
    box.mask = mask;
    box.material = {1, 0};
    return box;
}

struct Outcome {
    std::vector<int> hits;             // by brick
    std::vector<std::string> entries;  // "pickup<-ball", in order
    std::vector<Vector> headings;      // by ball, after kHeadingSeconds
    std::vector<Vector> ends;          // by ball, at the end
    std::vector<float> endSpeeds;      // by ball
};

class BallSolverOracleTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        engine::PhysicsWorld::ballSolver = true;
        SceneFixtureOn::TearDown();
    }

    // `nudge` moves every ball's start by that much to the right.
    Outcome Play(unsigned seed, bool solver, float nudge = 0) {
        engine::PhysicsWorld::ballSolver = solver;
        engine::Time::Reset();
        std::mt19937 rng(seed);
        auto uniform = [&](float a, float b) {
            return std::uniform_real_distribution<float>(a, b)(rng);
        };
        std::vector<SceneObject*> bricks, pickups, balls;
        Build([&](Scene& s) {
            for (float side : {-1.f, 1.f}) {
                SceneObject& wall = s.CreateObject("wall");
                wall.transform().localPosition = {side * (kWallX + 0.5f), 0};
                Box(wall, {1, 12}, kWall, kBall);
            }
            SceneObject& top = s.CreateObject("top");
            top.transform().localPosition = {0, kTopY + 0.5f};
            Box(top, {2 * kWallX + 2, 1}, kWall, kBall);

            // The rows slide together, as the game's rows do.
            int rows = 1 + static_cast<int>(rng() % 4);
            float first = uniform(0.1f, 1.2f), every = uniform(0.8f, 1.5f);
            for (int r = 0; r < rows; ++r) {
                SceneObject& row = s.CreateObject("row");
                row.transform().localPosition = {0, 3.75f - 0.8f * static_cast<float>(r)};
                auto& slide = row.AddComponent<RowSlide>();
                slide.first = first;
                slide.every = every;
                for (int c = 0; c < 7; ++c) {
                    unsigned kind = rng() % 10;
                    if (kind < 2) continue;
                    SceneObject& slot = s.CreateObject("slot", &row.transform());
                    slot.transform().localPosition = {-2.4f + 0.8f * static_cast<float>(c), 0};
                    if (kind < 8) {
                        Box(slot, {0.72f, 0.72f}, kBrick, kBall);
                        slot.name = "brick" + std::to_string(bricks.size());
                        bricks.push_back(&slot);
                    } else {
                        slot.name = "pickup" + std::to_string(pickups.size());
                        auto& trigger = slot.AddComponent<engine::CircleCollider>();
                        trigger.radius = 0.2f;
                        trigger.isTrigger = true;
                        trigger.category = kPickup;
                        trigger.mask = kBall;
                        pickups.push_back(&slot);
                    }
                    slot.AddComponent<Tally>();
                }
            }

            SceneObject& stopper = s.CreateObject("stopper");
            stopper.transform().localPosition = {0, -3.4f};
            stopper.AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
            auto& drag = stopper.AddComponent<StopperDrag>();
            drag.amplitude = uniform(0, 1.8f);
            drag.rate = uniform(0.5f, 4);
            drag.phase = uniform(0, 6.28f);
            drag.growAt = uniform(0, 3);
            auto piece = [&](Vector at, float degrees, Vector size) {
                SceneObject& part = s.CreateObject("piece", &stopper.transform());
                part.transform().localPosition = at;
                part.transform().localRotation = degrees;
                Box(part, size, kStopper, kBall);
            };
            if (rng() % 3) {
                // The game's stopper: one convex polygon, a flat bottom and an arced top.
                auto& polygon = stopper.AddComponent<engine::PolygonCollider>();
                polygon.points = {{-0.75f, -0.13f}, {0.75f, -0.13f}};
                for (int k = 0; k < 6; ++k) {
                    float phi = 0.35f - 0.7f * static_cast<float>(k) / 5;
                    polygon.points.push_back(
                        {2.2f * std::sin(phi), 0.13f + 2.2f * (std::cos(phi) - 1)});
                }
                polygon.category = kStopper;
                polygon.mask = kBall;
                polygon.material = {1, 0};
            } else {
                // A flat middle and two slanted ends, each a box of its own on a child.
                piece({0, 0}, 0, {0.5f, 0.2f});
                for (float side : {-1.f, 1.f})
                    piece({side * 0.375f, -0.01f}, -side * 18, {0.29f, 0.14f});
            }
            if (rng() % 2) {
                SceneObject& blocker = s.CreateObject("blocker");
                blocker.transform().localPosition = {0, -3.92f};
                Box(blocker, {2 * kWallX, 0.06f}, kBlocker, kBall);
            }

            int count = 2 + static_cast<int>(rng() % 9);
            for (int i = 0; i < count; ++i) {
                SceneObject& ball = s.CreateObject("ball" + std::to_string(i));
                ball.transform().localPosition = {uniform(-2.5f, 2.5f) + nudge,
                                                  uniform(-2.6f, 0.8f)};
                float heavy = rng() % 4 == 0 ? 1.45f : 1;
                ball.transform().localScale = {heavy, heavy, 1};
                float a = uniform(0, 6.28f);
                if (std::abs(std::sin(a)) < 0.2f) a += 0.6f;
                auto& body = ball.AddComponent<engine::Body>();
                body.velocity(Vector{std::cos(a), std::sin(a)} * kSpeed);
                auto& circle = ball.AddComponent<engine::CircleCollider>();
                circle.radius = 0.1f;
                circle.category = kBall;
                circle.mask = kWall | kBrick | kPickup | kStopper | kBlocker;
                circle.material = {1, 0};
                ball.AddComponent<KeepSpeed>();
                balls.push_back(&ball);
            }
        });
        Outcome out;
        Seconds(kHeadingSeconds);
        for (SceneObject* b : balls)
            out.headings.push_back(b->GetComponent<engine::Body>()->velocity().Normalized());
        Seconds(kPlaySeconds - kHeadingSeconds);
        for (SceneObject* b : bricks) out.hits.push_back(b->GetComponent<Tally>()->contacts);
        for (SceneObject* p : pickups)
            for (auto& who : p->GetComponent<Tally>()->entered)
                out.entries.push_back(p->name + "<-" + who);
        for (SceneObject* b : balls) {
            out.ends.push_back(b->transform().position());
            out.endSpeeds.push_back(b->GetComponent<engine::Body>()->velocity().Magnitude());
        }
        return out;
    }
};

TEST_F(BallSolverOracleTest, PlaysTheGameFieldAsBox2DDoes) {
    long ownDrift = 0;
    long hitsBox2D = 0, hitsSolver = 0, hitDifference = 0;
    long entriesBox2D = 0, entriesSolver = 0, entriesShared = 0;
    long headings = 0, sameHeadings = 0;
    int escapes = 0, offSpeed = 0;
    for (unsigned seed = 1; seed <= kScenes; ++seed) {
        Outcome box2d = Play(seed, false);
        Outcome solver = Play(seed, true);
        // Box2D against itself with every ball starting a millimetre aside: how far single
        // bricks' counts drift apart in Box2D alone over the same play.
        Outcome nudged = Play(seed, false, 1e-3f);
        for (size_t i = 0; i < box2d.hits.size(); ++i)
            ownDrift += std::abs(box2d.hits[i] - nudged.hits[i]);
        ASSERT_EQ(box2d.hits.size(), solver.hits.size());
        for (size_t i = 0; i < box2d.hits.size(); ++i) {
            hitsBox2D += box2d.hits[i];
            hitsSolver += solver.hits[i];
            hitDifference += std::abs(box2d.hits[i] - solver.hits[i]);
        }
        entriesBox2D += static_cast<long>(box2d.entries.size());
        entriesSolver += static_cast<long>(solver.entries.size());
        for (const std::string& e : box2d.entries)
            entriesShared += std::count(solver.entries.begin(), solver.entries.end(), e) > 0;
        for (size_t i = 0; i < box2d.headings.size(); ++i) {
            const Vector a = box2d.headings[i], b = solver.headings[i];
            float cosine = std::clamp(a.x * b.x + a.y * b.y, -1.f, 1.f);
            ++headings;
            sameHeadings += std::acos(cosine) * 180 / 3.14159265f <= 1;
        }
        for (size_t i = 0; i < solver.ends.size(); ++i) {
            Vector p = solver.ends[i];
            // Balls that fell past the stopper leave at the open bottom; the rest must be inside.
            if (p.y > -5.5f) escapes += std::abs(p.x) > kWallX || p.y > kTopY;
            offSpeed += p.y > -3.9f && std::abs(solver.endSpeeds[i] - kSpeed) > 1e-3f;
        }
    }
    std::printf(
        "ball solver against Box2D over %d scenes: brick hits %ld / %ld, %ld apart brick "
        "by brick (Box2D against itself a millimetre aside: %ld); trigger entries %ld / "
        "%ld (%ld the same); headings after %.2f s the same for %ld of %ld balls\n",
        kScenes, hitsSolver, hitsBox2D, hitDifference, ownDrift, entriesSolver, entriesBox2D,
        entriesShared, kHeadingSeconds, sameHeadings, headings);
    // Over 2 s single balls part ways at the corners they graze, in Box2D alone too: the hits
    // are the same in total, and brick by brick they drift apart about as much as Box2D's own
    // do when the balls start a millimetre, about its time-of-impact tolerance, aside.
    EXPECT_LE(std::abs(hitsSolver - hitsBox2D), hitsBox2D * 3 / 100);
    EXPECT_LE(hitDifference, ownDrift * 3 / 2);
    EXPECT_LE(std::abs(entriesSolver - entriesBox2D), entriesBox2D * 3 / 100);
    EXPECT_GE(sameHeadings, headings * 99 / 100);
    EXPECT_EQ(escapes, 0);
    EXPECT_EQ(offSpeed, 0);
}

}  // namespace
