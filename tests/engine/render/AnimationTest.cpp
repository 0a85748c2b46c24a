// Scale clips: a punch plays once in scaled time and hands the object back its own scale,
// however it ends.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Animation.h"
#include "engine/render/RenderTestSupport.h"

using engine::Animation;
using engine::AnimationClip;
using engine::Scene;
using engine::Vector;

namespace {

class AnimationTest : public render_test::RenderTest {
protected:
    // The default scale differs between x and y and is not 1, so a clip that restored a plain 1 or
    // mixed up the axes would fail the checks. The returned component belongs to the current
    // scene, which the next Build replaces, so each case needs a new reference.
    Animation& BuildBrick(Vector scale = {0.8f, 0.4f, 1}) {
        Animation* anim = nullptr;
        Build([&](Scene& s) {
            auto& brick = s.CreateObject("Brick");
            brick.transform().localScale = scale;
            anim = &brick.AddComponent<Animation>();
            anim->AddClip(AnimationClip::ScalePunch("hit", 0.2f, 1.5f));
        });
        return *anim;
    }
    Vector scale() const { return scene->Find("Brick")->transform().localScale; }
};

TEST_F(AnimationTest, APunchPlaysOnceInScaledTimeAndRestoresTheScale) {
    struct Case {
        float timeScale;
        // At 60 frames a second the 0.2 s clip lasts 12 frames and peaks at frame 6; at time scale
        // 0.1 it lasts 120 and peaks at 60.
        int framesToPeak;  // half the clip in scaled frame time
    };
    const Case cases[] = {{1, 6}, {0.1f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Animation& anim = BuildBrick();
        engine::Time::timeScale = c.timeScale;
        Frame();
        ASSERT_TRUE(anim.Play());  // the default clip: the only one
        Frames(c.framesToPeak);
        EXPECT_NEAR(scale().x, 0.8f * 1.5f, 1e-3f);
        EXPECT_NEAR(scale().y, 0.4f * 1.5f, 1e-3f);
        EXPECT_TRUE(anim.isPlaying());
        // This stops one frame short of the end, at 11 of 12 in full speed. The two frames that
        // follow go one past it, which leaves room for rounding.
        Frames(c.framesToPeak - 1);
        EXPECT_TRUE(anim.isPlaying());
        EXPECT_GT(scale().x, 0.8f);
        Frames(2);
        EXPECT_FALSE(anim.isPlaying());
        EXPECT_EQ(scale(), (Vector{0.8f, 0.4f, 1}));
        // Once only.
        Frames(c.framesToPeak * 3);
        EXPECT_EQ(scale(), (Vector{0.8f, 0.4f, 1}));
    }
}

TEST_F(AnimationTest, ACutShortClipLeavesTheScaleUntouched) {
    struct Case {
        const char* name;
        std::function<void(Animation&)> interrupt;
    };
    const Case cases[] = {
        {"played again", [](Animation& a) { a.Play("hit"); }},
        {"stopped", [](Animation& a) { a.Stop(); }},
        {"component disabled", [](Animation& a) { a.enabled(false); }},
        {"object deactivated", [](Animation& a) { a.object().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animation& anim = BuildBrick();
        Frame();
        // Each round cuts the punch 4 frames into its 12, while the brick is enlarged. Repeating
        // it would expose a replay that took the enlarged scale as its base, since the error would
        // grow. Play's result is not asserted because a disabled component refuses the later
        // rounds.
        for (int hit = 0; hit < 3; ++hit) {
            anim.Play("hit");
            Frames(4);
            c.interrupt(anim);
            Frames(1);
        }
        // Longer than a whole clip, so the replay started by the "played again" case has run out
        // too.
        Frames(20);
        EXPECT_FALSE(anim.isPlaying());
        EXPECT_EQ(scale(), (Vector{0.8f, 0.4f, 1}));
    }
}

TEST_F(AnimationTest, PlayRefusesWhatItCannotPlay) {
    Animation& anim = BuildBrick();
    Frame();
    EXPECT_FALSE(anim.Play("missing"));
    anim.clip = "missing";
    EXPECT_FALSE(anim.Play());
    EXPECT_FALSE(anim.isPlaying());
    // The clip "hit" does exist, so here the refusal can only come from the component being
    // switched off.
    anim.enabled(false);
    EXPECT_FALSE(anim.Play("hit"));
    EXPECT_EQ(scale(), (Vector{0.8f, 0.4f, 1}));
}

}  // namespace
