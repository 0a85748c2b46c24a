// The physics bridge against Box2D alone: the same field (walls, seven-wide kinematic brick
// rows, N balls that do not collide with each other) stepped once per 120 Hz frame, through
// the engine's scene objects and through a bare b2World. The bare world is the floor the
// engine is measured against; the report ends with the ratio of the two for each N.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vector;

constexpr float kFrame = 1.f / 120.f;
constexpr float kHalfWidth = 2.8f, kHalfHeight = 5.f;
constexpr float kBallRadius = 0.1f;
constexpr uint16_t kBallCategory = 2;
constexpr int kWarmUpSteps = 120;

struct Box {
    Vector centre, size;
    bool kinematic;
};
struct Ball {
    Vector position, velocity;
};

// How the balls start: spread over the lower half of the field, or all on the spawn point
// (the worst case for Box2D's broad phase: every pair of balls overlaps).
enum class Start { Spread, SpawnPoint };

struct Field {
    std::vector<Box> boxes;
    std::vector<Ball> balls;
};

Field MakeField(int balls, Start start) {
    Field f;
    const float t = 0.5f;
    f.boxes.push_back({{-kHalfWidth - t / 2, 0}, {t, 2 * kHalfHeight + 2 * t}, false});
    f.boxes.push_back({{kHalfWidth + t / 2, 0}, {t, 2 * kHalfHeight + 2 * t}, false});
    f.boxes.push_back({{0, kHalfHeight + t / 2}, {2 * kHalfWidth, t}, false});
    f.boxes.push_back({{0, -kHalfHeight - t / 2}, {2 * kHalfWidth, t}, false});
    // Ten rows of seven bricks (70) in the upper part of the field.
    const float w = 2 * kHalfWidth / 7;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 7; ++col)
            f.boxes.push_back({{-kHalfWidth + w * (col + 0.5f), kHalfHeight - 0.4f - 0.42f * row},
                               {w * 0.9f, 0.36f},
                               true});
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(-kHalfWidth + 0.2f, kHalfWidth - 0.2f);
    std::uniform_real_distribution<float> y(-kHalfHeight + 0.2f, -0.5f);
    std::uniform_real_distribution<float> angle(0.3f, 2.84f);  // upwards, as balls leave
    std::uniform_real_distribution<float> speed(6, 8);
    for (int i = 0; i < balls; ++i) {
        Vector p = start == Start::Spread ? Vector{x(rng), y(rng)} : Vector{0, -4.5f};
        float a = angle(rng), v = speed(rng);
        f.balls.push_back({p, {std::cos(a) * v, std::sin(a) * v}});
    }
    return f;
}

// ---- the engine: scene objects with Body and colliders ------------------------------------

std::unique_ptr<engine::Scene> BuildScene(const Field& f) {
    auto scene = std::make_unique<engine::Scene>([&f](engine::Scene& s) {
        for (const Box& b : f.boxes) {
            engine::SceneObject& o = s.CreateObject("box");
            o.transform().localPosition = b.centre;
            auto& box = o.AddComponent<engine::BoxCollider>();
            box.size = b.size;
            box.material = {1, 0};
            if (b.kinematic) o.AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
        }
        for (const Ball& b : f.balls) {
            engine::SceneObject& o = s.CreateObject("ball");
            o.transform().localPosition = b.position;
            o.AddComponent<engine::Body>().velocity(b.velocity);
            auto& c = o.AddComponent<engine::CircleCollider>();
            c.radius = kBallRadius;
            c.material = {1, 0};
            c.category = kBallCategory;
            c.mask = static_cast<uint16_t>(~kBallCategory);
        }
    });
    scene->Load();
    return scene;
}

void EngineStep(engine::Scene& scene) {
    scene.physics().Step(kFrame);
    scene.physics().DispatchEvents();
}

// ---- Box2D alone, the same bodies and settings --------------------------------------------

std::unique_ptr<b2World> BuildRaw(const Field& f, bool bullets) {
    auto world = std::make_unique<b2World>(b2Vec2{0, -9.81f});
    for (const Box& b : f.boxes) {
        b2BodyDef def;
        def.type = b.kinematic ? b2_kinematicBody : b2_staticBody;
        def.position = {b.centre.x, b.centre.y};
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(b.size.x / 2, b.size.y / 2);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.restitution = 1;
        fd.friction = 0;
        fd.restitutionThreshold = 0.01f;
        body->CreateFixture(&fd);
    }
    for (const Ball& b : f.balls) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {b.position.x, b.position.y};
        def.linearVelocity = {b.velocity.x, b.velocity.y};
        def.gravityScale = 0;
        def.fixedRotation = true;
        def.bullet = bullets;
        b2Body* body = world->CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = kBallRadius;
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.restitution = 1;
        fd.friction = 0;
        fd.restitutionThreshold = 0.01f;
        fd.filter.categoryBits = kBallCategory;
        fd.filter.maskBits = static_cast<uint16_t>(~kBallCategory);
        body->CreateFixture(&fd);
    }
    return world;
}

// ---- benchmarks ---------------------------------------------------------------------------

void BM_EngineStep(benchmark::State& state) {
    Field f = MakeField(static_cast<int>(state.range(0)), Start::Spread);
    auto scene = BuildScene(f);
    for (int i = 0; i < kWarmUpSteps; ++i) EngineStep(*scene);
    for (auto _ : state) EngineStep(*scene);
    state.counters["balls"] = static_cast<double>(f.balls.size());
}

void BM_RawBox2DStep(benchmark::State& state) {
    Field f = MakeField(static_cast<int>(state.range(0)), Start::Spread);
    auto world = BuildRaw(f, true);
    for (int i = 0; i < kWarmUpSteps; ++i) world->Step(kFrame, 8, 3);
    for (auto _ : state) world->Step(kFrame, 8, 3);
    state.counters["balls"] = static_cast<double>(f.balls.size());
}

// The first frames after every ball was put on the spawn point: broad-phase pairs explode
// even though the filter rejects every one of them.
void BM_EngineSpawnPointFirstFrames(benchmark::State& state) {
    Field f = MakeField(static_cast<int>(state.range(0)), Start::SpawnPoint);
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = BuildScene(f);
        state.ResumeTiming();
        for (int i = 0; i < 10; ++i) EngineStep(*scene);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

void BM_RawBox2DSpawnPointFirstFrames(benchmark::State& state) {
    Field f = MakeField(static_cast<int>(state.range(0)), Start::SpawnPoint);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = BuildRaw(f, true);
        state.ResumeTiming();
        for (int i = 0; i < 10; ++i) world->Step(kFrame, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EngineStep)->Arg(1)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2DStep)->Arg(1)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineSpawnPointFirstFrames)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBox2DSpawnPointFirstFrames)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, so the pairs can be compared after the console report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / r.iterations;
    }
    std::map<std::string, double> seconds;
};

void PrintRatios(const RatioReporter& r) {
    std::printf("\n%-28s %8s %12s %12s %7s\n", "case", "balls", "engine us", "Box2D us", "ratio");
    const std::pair<const char*, const char*> pairs[] = {
        {"BM_EngineStep", "BM_RawBox2DStep"},
        {"BM_EngineSpawnPointFirstFrames", "BM_RawBox2DSpawnPointFirstFrames"}};
    for (auto [engineName, rawName] : pairs) {
        for (const auto& [name, engineSeconds] : r.seconds) {
            std::string prefix = std::string(engineName) + "/";
            if (name.rfind(prefix, 0) != 0) continue;
            std::string arg = name.substr(prefix.size());
            auto raw = r.seconds.find(std::string(rawName) + "/" + arg);
            if (raw == r.seconds.end() || raw->second <= 0) continue;
            std::printf("%-28s %8s %12.1f %12.1f %7.2f\n", engineName + 3, arg.c_str(),
                        engineSeconds * 1e6, raw->second * 1e6, engineSeconds / raw->second);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
