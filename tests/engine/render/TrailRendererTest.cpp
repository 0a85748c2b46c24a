// Trails behind moving balls: how long they get in scaled time, steady storage, how they fade,
// and starting afresh after a jump, a switch-off or a copy.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/TrailRenderer.h"

using engine::Colour;
using engine::Scene;
using engine::SceneObject;
using engine::TrailRenderer;
using engine::Vector;

namespace {

class TrailRendererTest : public render_test::RenderTest {
public:
    // A ball with a trail, moved by hand `step` world units along x each frame.
    TrailRenderer& BuildBall() {
        TrailRenderer* trail = nullptr;
        Build([&](Scene& s) {
            ball = &s.CreateObject("Ball");
            trail = &ball->AddComponent<TrailRenderer>();
        });
        return *trail;
    }
    void Move(int frames, Vector step = {0.02f, 0}) {
        for (int i = 0; i < frames; ++i) {
            ball->transform().localPosition += step;
            Frame();
        }
    }
    SceneObject* ball = nullptr;  // the cases below swap it for a copy
};

TEST_F(TrailRendererTest, LengthFollowsScaledTime) {
    struct Case {
        float timeScale;
        size_t points;  // trail time / scaled frame time, one point a frame
    };
    const Case cases[] = {{1, 18}, {0.5f, 36}, {0.1f, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        TrailRenderer& trail = BuildBall();
        trail.time = 0.3f;
        trail.minVertexDistance = 0.01f;
        engine::Time::timeScale = c.timeScale;
        Move(600);
        EXPECT_GE(trail.pointCount(), c.points - 1);
        EXPECT_LE(trail.pointCount(), c.points + 1);
    }
}

TEST_F(TrailRendererTest, StorageStaysFlatOverALongRun) {
    TrailRenderer& trail = BuildBall();
    trail.minVertexDistance = 0.01f;
    Move(120, {0.05f, 0});
    const size_t capacity = trail.pointCapacity();
    const size_t vertices = painter.vertices().size();
    for (int i = 0; i < 3000; ++i) {
        // Round and round, as a ball bounces about.
        float a = i * 0.05f;
        ball->transform().localPosition = {std::cos(a) * 2, std::sin(a) * 2};
        Frame();
    }
    EXPECT_EQ(trail.pointCapacity(), capacity);
    EXPECT_EQ(vertices, 6u);  // a straight run is one segment
    EXPECT_LE(painter.vertices().size(), 6u * TrailRenderer::segmentBudget(1));

    // With the clock stopped nothing ages out, yet the trail stays bounded.
    engine::Time::timeScale = 0;
    trail.maxPoints = 64;
    Move(1000);
    EXPECT_EQ(trail.pointCount(), 64u);
    EXPECT_LE(trail.pointCapacity(), capacity + 64);
}

TEST_F(TrailRendererTest, FadesFromHeadToTail) {
    TrailRenderer& trail = BuildBall();
    trail.time = 0.5f;
    trail.startWidth = 0.5f;
    trail.endWidth = 0.1f;
    trail.startColour = Colour::Red();
    trail.endColour = Colour::Red().WithAlpha(0);
    trail.minVertexDistance = 0.01f;
    Move(120, {0, 0.05f});  // straight up, so widths are along x

    std::vector<engine::PaintVertex> vs = painter.vertices();
    ASSERT_GE(vs.size(), 6u);
    // The first segment starts at the tail; the last one ends at the ball.
    const engine::PaintVertex &tailL = vs[0], &tailR = vs[1];
    const engine::PaintVertex &headL = vs[vs.size() - 1], &headR = vs[vs.size() - 2];
    EXPECT_NEAR(std::abs(headL.x - headR.x), 0.5f * 96, 0.5f);
    EXPECT_NEAR(headL.colour.a, 1, 1e-4f);
    EXPECT_LT(std::abs(tailL.x - tailR.x), 0.12f * 96);
    EXPECT_LT(tailL.colour.a, 0.05f);
    EXPECT_EQ(tailL.colour.r, 1);
    // The head sits on the ball.
    EXPECT_NEAR((headL.y + headR.y) / 2, 480 - ball->transform().position().y * 96, 0.5f);
}

TEST_F(TrailRendererTest, StartsAfreshInsteadOfStreakingAcrossAJump) {
    struct Case {
        const char* name;
        std::function<TrailRenderer&(TrailRendererTest&, TrailRenderer&)> jump;
    };
    const Case cases[] = {
        {"Clear",
         [](TrailRendererTest& t, TrailRenderer& trail) -> TrailRenderer& {
             t.ball->transform().localPosition = {-2, -3};
             trail.Clear();
             return trail;
         }},
        {"jump beyond teleportDistance",
         [](TrailRendererTest& t, TrailRenderer& trail) -> TrailRenderer& {
             trail.teleportDistance = 1;
             t.ball->transform().localPosition = {-2, -3};
             return trail;
         }},
        {"switched off, moved, switched on",
         [](TrailRendererTest& t, TrailRenderer& trail) -> TrailRenderer& {
             t.ball->SetActive(false);
             t.ball->transform().localPosition = {-2, -3};
             t.ball->SetActive(true);
             return trail;
         }},
        {"a copy of the ball",
         [](TrailRendererTest& t, TrailRenderer&) -> TrailRenderer& {
             SceneObject& copy = engine::Instantiate(*t.ball, {-2, -3}, 0);
             engine::Destroy(*t.ball);
             TrailRenderer& fresh = *copy.GetComponent<TrailRenderer>();
             EXPECT_EQ(fresh.pointCount(), 0u);
             t.ball = &copy;
             return fresh;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrailRenderer& before = BuildBall();
        Move(30, {0.1f, 0});
        ASSERT_GT(before.pointCount(), 10u);
        TrailRenderer& trail = c.jump(*this, before);
        Move(3, {0.1f, 0});
        EXPECT_LE(trail.pointCount(), 4u);
        // Every vertex lies near the new place: (-2, -3) is pixel (78, 768).
        render_test::PixelBox box = render_test::BoxOf(painter.vertices(), 0, 1000);
        EXPECT_GT(box.minX, 60);
        EXPECT_LT(box.maxX, 130);
        EXPECT_GT(box.minY, 750);
        EXPECT_LT(box.maxY, 790);
    }
}

TEST_F(TrailRendererTest, AStillBallDrawsNoTrail) {
    TrailRenderer& trail = BuildBall();
    Frames(60);
    EXPECT_EQ(trail.pointCount(), 1u);
    EXPECT_EQ(painter.calls, "C");
}

}  // namespace

namespace {

// The ribbon bends where the ball turned and is straight in between; with many trails on, a
// wiggly path gets no more segments than the budget for that many.
TEST_F(TrailRendererTest, TheRibbonBendsWhereThePathDoesWithinItsBudget) {
    TrailRenderer& trail = BuildBall();
    trail.time = 10;
    trail.minVertexDistance = 0.01f;
    Move(30, {0.05f, 0});
    Move(30, {0, 0.05f});  // a right angle at (1.5, 0)
    std::vector<engine::PaintVertex> vs = painter.vertices();
    ASSERT_EQ(vs.size(), 12u);
    // The second segment starts at the corner: pixel (270 + 1.5 * 96, 480).
    EXPECT_NEAR((vs[6].x + vs[7].x) / 2, 270 + 1.5f * 96, 1.5f);
    EXPECT_NEAR((vs[6].y + vs[7].y) / 2, 480, 1.5f);

    for (int i = 0; i < 200; ++i) Move(2, {0.03f, i % 2 ? 0.05f : -0.05f});
    const size_t alone = painter.vertices().size() / 6;
    EXPECT_EQ(alone, static_cast<size_t>(TrailRenderer::segmentBudget(1)));
    // Thousands more trails on show: this one draws with fewer segments.
    std::vector<SceneObject*> others;
    for (int i = 0; i < 3000; ++i) {
        others.push_back(&scene->CreateObject("Other"));
        others.back()->AddComponent<TrailRenderer>();
    }
    Move(2, {0.03f, 0.05f});
    EXPECT_EQ(painter.vertices().size() / 6,
              static_cast<size_t>(TrailRenderer::segmentBudget(TrailRenderer::trailsOn())));
    EXPECT_LT(painter.vertices().size() / 6, alone);
}

}  // namespace
