// Particle bursts: how many, where, in which colour (set on a fresh copy, as a brick's hit
// effect is tinted), and how long they live in scaled time.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestSupport.h"

using engine::Colour;
using engine::ParticleSystem;
using engine::Scene;
using engine::SceneObject;

namespace {

class ParticleSystemTest : public render_test::RenderTest {
protected:
    void BuildEffect(int burst = 12, float lifetime = 0.5f) {
        Build([&](Scene& s) {
            effect = &s.CreateTemplate("HitEffect");
            auto& ps = effect->AddComponent<ParticleSystem>();
            ps.burstCount = burst;
            ps.startLifetime = lifetime;
            ps.startColour = Colour::White();
        });
    }
    ParticleSystem& Spawn(engine::Vector at) {
        return *engine::Instantiate(*effect, at, 0).GetComponent<ParticleSystem>();
    }
    SceneObject* effect = nullptr;
};

TEST_F(ParticleSystemTest, ASpawnedCopyBurstsInTheColourSetOnIt) {
    BuildEffect(12);
    Frame();
    EXPECT_EQ(painter.calls, "C");  // the template itself never plays

    ParticleSystem& ps = Spawn({1, 2});
    ps.SetStartColour(Colour::Hex(0xFF8000));
    Frame();
    ASSERT_EQ(ps.particleCount(), 12);
    std::vector<engine::PaintVertex> vs = painter.vertices();
    ASSERT_EQ(vs.size(), 12u * 6);
    for (const engine::PaintVertex& v : vs) EXPECT_EQ(v.colour, Colour::Hex(0xFF8000));
    // Born this frame at the copy's position: (1, 2) is pixel (366, 288).
    render_test::PixelBox first = render_test::BoxOf(vs);
    EXPECT_NEAR((first.minX + first.maxX) / 2, 366, 1e-3f);
    EXPECT_NEAR((first.minY + first.maxY) / 2, 288, 1e-3f);
    EXPECT_EQ(painter.batches[0].image, engine::Sprite::SoftDot().image.get());

    // A later tint is for later bursts; flying particles keep theirs.
    ps.SetStartColour(Colour::Red());
    ps.Play();
    Frame();
    EXPECT_EQ(ps.particleCount(), 24);
    vs = painter.vertices();
    EXPECT_EQ(vs.front().colour.r, 1);
    EXPECT_NEAR(vs.front().colour.g, 0.5f, 0.01f);
    EXPECT_EQ(vs.back().colour, Colour::Red());

    // They fly apart.
    Frames(10);
    render_test::PixelBox spread = render_test::BoxOf(painter.vertices(), 0, 24 * 6);
    EXPECT_GT(spread.maxX - spread.minX, 20);
}

TEST_F(ParticleSystemTest, LifetimeRunsInScaledTime) {
    struct Case {
        float timeScale;
        int framesAlive;  // lifetime / (frame time x time scale)
    };
    const Case cases[] = {{1, 30}, {0.5f, 60}, {0.1f, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        BuildEffect(8, 0.5f);
        engine::Time::timeScale = c.timeScale;
        ParticleSystem& ps = Spawn({});
        Frame();
        ASSERT_EQ(ps.particleCount(), 8);
        Frames(c.framesAlive / 2 - 1);
        // Half-way through their life they are half faded.
        EXPECT_NEAR(painter.vertices().at(0).colour.a, 0.5f, 0.05f);
        Frames(c.framesAlive / 2 - 2);
        EXPECT_EQ(ps.particleCount(), 8);
        Frames(4);
        EXPECT_EQ(ps.particleCount(), 0);
        EXPECT_FALSE(ps.isPlaying());
        EXPECT_EQ(painter.calls, "C");
    }
}

TEST_F(ParticleSystemTest, BurstsAreCappedAndCopiesStartEmpty) {
    BuildEffect(40);
    effect->GetComponent<ParticleSystem>()->maxParticles = 100;
    ParticleSystem& ps = Spawn({});
    ps.Play();
    ps.Play();
    Frame();
    EXPECT_EQ(ps.particleCount(), 100);

    // Copying a live effect copies its settings, not its particles.
    ParticleSystem& copy = *engine::Instantiate(ps.object()).GetComponent<ParticleSystem>();
    EXPECT_EQ(copy.particleCount(), 0);
    Frame();
    EXPECT_EQ(copy.particleCount(), 40);

    ps.object().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
