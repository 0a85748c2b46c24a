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

namespace {

// Bursts are records in the scene's particle buffer, not drawables: a layer of bursts goes out
// as one call per picture however their pictures alternate, a finished burst is forgotten while
// its object lives on, and over the particle budget each burst shows its share.
TEST_F(ParticleSystemTest, BurstsOfALayerGoOutOnePictureACallFromOneBuffer) {
    SceneObject* other = nullptr;
    Build([&](Scene& s) {
        for (SceneObject** t : {&effect, &other}) {
            *t = &s.CreateTemplate("Burst");
            auto& ps = (*t)->AddComponent<ParticleSystem>();
            ps.burstCount = 12;
            ps.startLifetime = 0.5f;
        }
        other->GetComponent<ParticleSystem>()->sprite = engine::Sprite::Circle();
    });
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 10; ++i)
        systems.push_back(engine::Instantiate(i % 2 ? *other : *effect, {0.1f * i, 0}, 0)
                              .GetComponent<ParticleSystem>());
    Frame();
    EXPECT_EQ(scene->render().drawableCount(), 0u);  // the camera draws nothing itself
    EXPECT_EQ(painter.calls, "CTT");
    ASSERT_EQ(painter.batches.size(), 2u);
    EXPECT_EQ(painter.batches[0].image, engine::Sprite::SoftDot().image.get());
    EXPECT_EQ(painter.batches[1].image, engine::Sprite::Circle().image.get());
    for (auto& b : painter.batches) EXPECT_EQ(b.vertices.size(), 5u * 12 * 6);
    EXPECT_EQ(scene->render().particles().particleCount(), 120u);

    scene->render().particleBudget = 50;
    Frame();
    EXPECT_EQ(painter.vertices().size(), 10u * 5 * 6);  // 5 of each burst's 12
    EXPECT_EQ(systems[3]->particleCount(), 12);         // all still fly

    Frames(30);
    EXPECT_EQ(scene->render().particles().burstCount(), 0u);
    EXPECT_EQ(painter.calls, "C");
    EXPECT_TRUE(systems[3]->object().isLive());
    systems[3]->Play();
    Frame();
    EXPECT_EQ(painter.vertices().size(), 12u * 6);
    engine::Destroy(systems[3]->object());
    Frame();
    EXPECT_EQ(scene->render().particles().burstCount(), 0u);  // gone with its object
}

}  // namespace
