// The element effects: the scale step they share, the zoom's and the pulse's phases, and the
// blink of a text. Frames of a quarter second keep every sum exact.
#include <gtest/gtest.h>

#include "engine/ui/UIText.h"
#include "game/uianim/EffectPlst.h"
#include "game/uianim/WannishEffect.h"
#include "game/uianim/ZoomExpand.h"
#include "support/SceneFixture.h"

namespace {

TEST(ScaleStepTest, MovesTowardsTheTargetAndLandsOnIt) {
    struct Case {
        const char* what;
        Vector from, to;
        float step;
        Vector expected;
    };
    const Case cases[] = {
        {"part of the way", {0, 0, 1}, {3, 4, 1}, 2.5f, {1.5f, 2, 0}},
        {"close enough: lands", {1, 1, 1}, {1.2f, 1.2f, 1}, 1, {1.2f, 1.2f, 0}},
        {"exactly the step away", {0, 0, 0}, {0, 2, 0}, 2, {0, 2, 0}},
        {"no speed: stays", {0.5f, 0.5f, 1}, {1, 1, 0}, 0, {0.5f, 0.5f, 0}},
        {"already there", {1, 1, 1}, {1, 1, 1}, 0, {1, 1, 0}},
        {"shrinking", {2, 2, 0}, {1, 2, 0}, 0.25f, {1.75f, 2, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleEffect::MoveScale(c.from, c.to, c.step), c.expected) << c.what;
}

class EffectFixture : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        backend.frameSeconds_ = 0.25;
    }
    template <class Effect>
    Effect& BuildEffect(float velocity, float offset, Vector size = {1, 1, 1}) {
        Effect* made = nullptr;
        Build([&](engine::Scene& s) {
            SceneObject& element = s.CreateObject("Element");
            element.transform().localScale = size;
            made = &element.AddComponent<Effect>();
            made->enlargmentVelocity = velocity;
            made->maxDilatationOffset = offset;
        });
        return *made;
    }
    template <class Effect>
    void Start(Effect& effect) {
        effect.StartRoutine(effect.startEffect());
    }
    // The x of the scale after each of `n` frames.
    std::vector<float> ScaleXs(const Component& effect, int n) {
        std::vector<float> xs;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            xs.push_back(effect.transform().localScale.x);
        }
        return xs;
    }
};

// 2√2 scale units a second: a quarter-second step moves x and y by 0.5 each along the diagonal.
constexpr float kDiagonalSpeed = 2.8284271f;

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i + 1;
}

using ZoomExpandTest = EffectFixture;

TEST_F(ZoomExpandTest, StaysInvisibleUntilStartedThenGrowsOvershootsAndSettles) {
    struct Case {
        const char* what;
        float offset;
        std::vector<float> xs;  // after each frame
        int finishedAfter;      // frames
    };
    const Case cases[] = {
        {"overshoot", 0.6f, {0.5f, 1, 1.5f, 1.8f, 1.3f, 1.2f}, 6},
        {"no overshoot: reached on arrival, over the next frame", 0, {0.5f, 1, 1.2f, 1.2f}, 4},
        {"negative: stops short, then grows", -0.4f, {0.5f, 0.8f, 1.2f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& zoom = BuildEffect<ZoomExpand>(kDiagonalSpeed, c.offset, {1.2f, 1.2f, 1});
        EXPECT_EQ(zoom.finalSize, Vector(1.2f, 1.2f, 1));
        EXPECT_EQ(zoom.transform().localScale, Vector::zero());  // enabled, not started
        Frames(3);
        EXPECT_EQ(zoom.transform().localScale, Vector::zero());

        Start(zoom);
        EXPECT_TRUE(zoom.isExecuting());
        EXPECT_FALSE(zoom.isFinished());
        std::vector<float> xs;
        int finishedAfter = 0;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            Frames(1);
            xs.push_back(zoom.transform().localScale.x);
            if (!finishedAfter && zoom.isFinished()) finishedAfter = int(i) + 1;
        }
        ExpectNear(xs, c.xs);
        EXPECT_EQ(finishedAfter, c.finishedAfter);
        EXPECT_FALSE(zoom.isExecuting());
        Frames(2);
        EXPECT_EQ(zoom.transform().localScale, Vector(1.2f, 1.2f, 0));  // at rest, depth 0
    }
}

TEST_F(ZoomExpandTest, NoSpeedOrNoTimeHoldsItAndSlowMotionStretchesIt) {
    auto& still = BuildEffect<ZoomExpand>(0, 0.5f);
    Start(still);
    EXPECT_EQ(ScaleXs(still, 4), std::vector<float>(4, 0));
    EXPECT_TRUE(still.isExecuting());

    auto& frozen = BuildEffect<ZoomExpand>(kDiagonalSpeed, 0.5f);
    engine::Time::timeScale = 0;
    Start(frozen);
    EXPECT_EQ(ScaleXs(frozen, 4), std::vector<float>(4, 0));
    EXPECT_TRUE(frozen.isExecuting());

    auto& slow = BuildEffect<ZoomExpand>(kDiagonalSpeed, 0.5f);
    engine::Time::timeScale = 0.125f;
    Start(slow);
    Frames(7);
    EXPECT_LT(slow.transform().localScale.x, 0.49f);
    Frames(1);
    EXPECT_NEAR(slow.transform().localScale.x, 0.5f, 1e-5f);  // one normal frame's growth
}

TEST_F(ZoomExpandTest, DisablingStopsItWhereItIsAndEnablingHidesItAgain) {
    auto& zoom = BuildEffect<ZoomExpand>(kDiagonalSpeed, 0.5f);
    Start(zoom);
    Frames(1);
    zoom.object().SetActive(false);
    EXPECT_FALSE(zoom.isExecuting());
    EXPECT_NEAR(zoom.transform().localScale.x, 0.5f, 1e-5f);
    zoom.object().SetActive(true);
    EXPECT_EQ(zoom.transform().localScale, Vector::zero());
    Frames(2);
    EXPECT_EQ(zoom.transform().localScale, Vector::zero());
}

using EffectPlstTest = EffectFixture;

TEST_F(EffectPlstTest, PulsesFromWhereItStandsUntilStoppedAndResumesFromThere) {
    auto& pulse = BuildEffect<EffectPlst>(kDiagonalSpeed, 0.8f);
    EXPECT_TRUE(pulse.isFinished());                           // marked on enabling
    EXPECT_EQ(pulse.transform().localScale, Vector(1, 1, 1));  // and left at its size
    Start(pulse);
    EXPECT_FALSE(pulse.isFinished());
    // From rest at 1: out to 1.8, back to 1, out again...
    ExpectNear(ScaleXs(pulse, 9), {1.5f, 1.8f, 1.3f, 1, 1.5f, 1.8f, 1.3f, 1, 1.5f});
    pulse.isExecuting(false);  // as the canvas's exit step does
    ExpectNear(ScaleXs(pulse, 3), {1.5f, 1.5f, 1.5f});
    // Started again, it first swells from there to the overshoot.
    Start(pulse);
    ExpectNear(ScaleXs(pulse, 3), {1.8f, 1.3f, 1});
    EXPECT_EQ(pulse.transform().localScale.z, 0);
}

TEST_F(EffectPlstTest, NegativeOffsetShrinksAndRecovers) {
    auto& pulse = BuildEffect<EffectPlst>(kDiagonalSpeed, -0.8f);
    Start(pulse);
    ExpectNear(ScaleXs(pulse, 5), {0.5f, 0.2f, 0.7f, 1, 0.5f});
}

TEST_F(EffectPlstTest, OnlyXEndsAPhase) {
    // x already at the overshoot, y far below it: one step ends the swelling phase wherever
    // y has got to.
    auto& pulse = BuildEffect<EffectPlst>(kDiagonalSpeed, 0.5f);
    pulse.transform().localScale = {1.5f, 0.2f, 1};
    Start(pulse);
    Frames(1);
    EXPECT_EQ(pulse.transform().localScale.x, 1.5f);
    EXPECT_NEAR(pulse.transform().localScale.y, 0.2f + 0.7071068f, 1e-5f);
    EXPECT_TRUE(pulse.reachedMaxDilatation);
}

class WannishEffectTest : public EffectFixture {
protected:
    engine::UIText& BuildBlink(float effectTime) {
        engine::UIText* made = nullptr;
        Build([&](engine::Scene& s) {
            SceneObject& label = s.CreateObject("TapToPlay");
            made = &label.AddComponent<engine::UIText>();
            made->colour = Colour::Red();
            label.AddComponent<WannishEffect>().effectTime = effectTime;
        });
        return *made;
    }
    std::vector<float> Alphas(const engine::UIText& text, int n) {
        std::vector<float> alphas;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            alphas.push_back(text.colour.a);
            EXPECT_EQ(text.colour.WithAlpha(1), Colour::White());
        }
        return alphas;
    }
};

TEST_F(WannishEffectTest, FadesOutAndInForeverEachHalfEndingOnItsColour) {
    auto& text = BuildBlink(1);
    // The first step ran on enabling, with no frame time yet; a half ends once its progress
    // has gone past 1.
    EXPECT_EQ(Alphas(text, 16), (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0, 0,  // out
                                                    0.25f, 0.5f, 0.75f, 1, 1,     // in
                                                    0.75f, 0.5f, 0.25f, 0, 0}));
}

TEST_F(WannishEffectTest, DeactivatedMidFadeKeepsItsColourAndRestartsFromWhite) {
    auto& text = BuildBlink(1);
    Frames(3);
    EXPECT_EQ(text.colour.a, 0.5f);
    text.object().SetActive(false);
    Frames(4);
    EXPECT_EQ(text.colour.a, 0.5f);
    text.object().SetActive(true);  // its first step takes the last frame's time
    EXPECT_EQ(Alphas(text, 2), (std::vector<float>{0.75f, 0.5f}));
}

}  // namespace
