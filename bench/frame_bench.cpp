// The whole game frame against Box2D alone. The game is played headless at 120 Hz by the
// autopilot with a full field (ten rows) and N balls; after the warm-up, the bodies of the
// field are copied into a bare b2World (walls, bricks, pickups, stopper, blocker, balls, with
// their poses, velocities and filters) and that world is stepped the way the engine steps
// its own. Both are timed over the same number of frames; the summary gives their ratio.
//
// The field is held still so every N sees the same thing: the spawn loop is stopped once ten
// rows stand, bricks are given lives that cannot run out, and the blocker runs for the whole
// measurement, so balls bounce between the bricks and the blocker instead of draining away
// past the stopper.
//
// FRAME_BENCH_FRAMES (default 600; a quarter of it at 16,384 balls) and FRAME_BENCH_WARMUP
// (default 120) set the frame counts; FRAME_BENCH_PAINT_FRAMES (default 20) the painted frames
// of the phase table; --benchmark_filter=BM_FramePhases runs the phase table alone. The limit
// probe then steps the physics alone with more balls than a frame can carry (32,768 and
// 65,536); FRAME_BENCH_PROBE=0 leaves it out.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "game/core/FieldLayout.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/powerups/PowerupsManager.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/PlayManager.h"
#include "game/session/ZintraGameManger.h"

namespace {

using engine::Time;
using engine::Vector;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 120;
constexpr int kRows = 10;
// Ten rows do not fit above the bottom line at the game's 0.8 step, so they stand closer:
// the newest at the spawner, the oldest still well above the line.
constexpr float kTopRowY = 3.75f;
constexpr float kRowStep = 0.56f;
// The engine opens another Box2D world for every 128 balls (PhysicsWorldImpl.cpp).
constexpr int kEngineBallsPerWorld = 128;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

const int kFrames = EnvInt("FRAME_BENCH_FRAMES", 600);
const int kWarmUp = EnvInt("FRAME_BENCH_WARMUP", 120);
constexpr int kBallCounts[] = {64, 1024, 4096, 16384};
// The biggest field is timed over fewer frames, or one run would take minutes.
int FramesFor(int balls) {
    return balls > 4096 ? std::max(1, kFrames / 4) : kFrames;
}

// ---- the game, set up and held still -------------------------------------------------------

struct Game {
    engine::HeadlessBackend headless{kFrameSeconds};
    Autopilot pilot;
    std::unique_ptr<GameRunner> run;

    // Played headless, or through `window` when given.
    explicit Game(engine::Backend* window = nullptr) : pilot(window ? *window : headless) {
        pilot.missChance = 0;
        pilot.doubleBallsUpTo = 0;
        pilot.slowMotionEvery = 0;  // never let go: slow motion would change the step
    }
    ~Game() {
        run.reset();
        Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) run->Frame();
    }
};

bool Fail(benchmark::State& state, const char* why) {
    state.SkipWithError(why);
    return false;
}

// Puts the rows where ten fit, oldest lowest.
void PlaceRows() {
    auto& rows = EnemyManager::instance->rowList;
    for (size_t i = 0; i < rows.size(); ++i) {
        SceneObject* row = rows[i].get();
        if (!row) continue;
        float slotY = 0;
        if (!row->transform().children().empty())
            if (auto* slot = engine::Registry::objects().Get(row->transform().children()[0]))
                slotY = slot->transform().localPosition.y;
        float y = kTopRowY - kRowStep * static_cast<float>(rows.size() - 1 - i);
        Vector at = row->transform().position();
        row->transform().position(Vector{at.x, y - slotY, at.z});
    }
}

bool SetUp(Game& g, int balls, benchmark::State& state) {
    Time::Reset();
    engine::Prefs::Close();
    engine::Input::Publish(engine::InputState{});
    g.run = std::make_unique<GameRunner>(g.pilot, 2024);
    // The autopilot taps the menu's play button as soon as it takes taps.
    for (int i = 0; (i < 600 || Time::unscaledTime < 10) &&
                    !(ZintraGameManger::instance &&
                      ZintraGameManger::instance->gameState == ZintraGameManger::GameState::game);
         ++i)
        g.run->Frame();
    if (!ZintraGameManger::instance ||
        ZintraGameManger::instance->gameState != ZintraGameManger::GameState::game)
        return Fail(state, "the game did not start");
    if (!PlayManager::instance || !EnemyManager::instance || !HeroBallHandler::instance ||
        !PowerupsManager::instance)
        return Fail(state, "a manager is missing");
    PlayManager::instance->StopAllRoutines();  // no more rows: the field stays as measured
    // A blocker pickup would set the timer back to its few seconds: keep it running.
    g.run->loop().afterFrame = [] {
        if (PowerupsManager* p = PowerupsManager::instance.get()) p->blocker_tmr = 1e6f;
    };
    PowerupsManager::instance->blocker_tmr = 1e6f;

    while (EnemyManager::instance->rowList.size() < kRows) EnemyManager::instance->SpawnRow();
    // The rows' slides end after half a second (70 frames headless; a window's frames take
    // their real time).
    for (double until = Time::time + 70 * kFrameSeconds - 1e-9; Time::time < until;) g.run->Frame();
    PlaceRows();
    g.Frames(1);
    for (auto& brick : EnemyManager::instance->BricksList)
        if (EnemyBricks* b = brick.get()) b->life = 1e6f;

    std::mt19937 rng(42 + static_cast<unsigned>(balls));
    std::uniform_real_distribution<float> x(-2.55f, 2.55f), y(-2.45f, -1.9f);
    std::uniform_real_distribution<float> angle(0, 2 * b2_pi);
    auto& handler = *HeroBallHandler::instance;
    for (int i = static_cast<int>(handler.ballList.size()); i < balls; ++i)
        handler.AddNewBall(Vector{x(rng), y(rng)});
    g.Frames(1);  // their first frame pushes them up
    for (auto& ref : handler.ballList) {
        HeroBall* ball = ref.get();
        engine::Body* body = ball ? ball->rigid.get() : nullptr;
        if (!body) continue;
        float a = angle(rng);
        // Not too flat, or a ball runs from wall to wall and never reaches anything else.
        if (std::abs(std::sin(a)) < 0.25f) a += 0.5f;
        body->velocity(Vector{std::cos(a), std::sin(a)} * ball->ballSpeed);
    }
    g.Frames(kWarmUp);
    if (GameFinishedManager::instance && GameFinishedManager::instance->gameOver)
        return Fail(state, "the game ended during the set-up");
    return true;
}

// ---- Box2D alone, with the bodies the scene has now ----------------------------------------

struct CountContacts : b2ContactListener {
    long begun = 0;
    void BeginContact(b2Contact*) override { ++begun; }
};

struct RawWorlds {
    std::vector<std::unique_ptr<b2World>> worlds;
    CountContacts contacts;
    int balls = 0;
    int fieldBodies = 0;
    void Step() {
        for (auto& w : worlds) w->Step(static_cast<float>(kFrameSeconds), 8, 3);
    }
};

// One Box2D body for the object, one fixture per collider, as the engine makes them.
void AddObject(b2World& world, const SceneObject& o) {
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    std::vector<const engine::Collider*> colliders;
    for (auto& c : o.components())
        if (auto* collider = dynamic_cast<const engine::Collider*>(c.get());
            collider && collider->isActiveAndEnabled())
            colliders.push_back(collider);
    if (colliders.empty()) return;
    const engine::Body* body = o.GetComponent<engine::Body>();
    const engine::Transform& t = o.transform();
    b2BodyDef def;
    if (body)
        def.type = body->type == engine::BodyType::Dynamic     ? b2_dynamicBody
                   : body->type == engine::BodyType::Kinematic ? b2_kinematicBody
                                                               : b2_staticBody;
    else
        def.type = t.parent() ? b2_kinematicBody : b2_staticBody;
    Vector p = t.position();
    def.position = {p.x, p.y};
    def.angle = t.rotation() * b2_pi / 180.f;
    if (body && def.type == b2_dynamicBody) {
        Vector v = body->velocity();
        def.linearVelocity = {v.x, v.y};
        def.fixedRotation = body->fixedRotation;
        def.bullet = body->bullet;
        def.gravityScale = body->gravityScale;
    }
    b2Body* b = world.CreateBody(&def);
    Vector s = t.lossyScale();
    for (const engine::Collider* c : colliders) {
        engine::ColliderShape shape = c->shape();
        b2Vec2 centre{c->offset.x * s.x, c->offset.y * s.y};
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fd;
        if (shape.kind == engine::ColliderShape::Kind::Circle) {
            circle.m_radius = shape.radius * std::max(std::abs(s.x), std::abs(s.y));
            circle.m_p = centre;
            fd.shape = &circle;
        } else {
            box.SetAsBox(shape.size.x * std::abs(s.x) / 2, shape.size.y * std::abs(s.y) / 2, centre,
                         0);
            fd.shape = &box;
        }
        fd.density = 1;
        fd.friction = c->material.friction;
        fd.restitution = c->material.bounciness;
        fd.restitutionThreshold = 0.01f;
        fd.isSensor = c->isTrigger;
        fd.filter.categoryBits = c->category;
        fd.filter.maskBits = c->mask;
        b->CreateFixture(&fd);
    }
}

void AddTree(b2World& world, const SceneObject& o) {
    AddObject(world, o);
    for (engine::Handle h : o.transform().children())
        if (const SceneObject* child = engine::Registry::objects().Get(h)) AddTree(world, *child);
}

void AddField(b2World& world, engine::Scene& scene) {
    for (const char* name : {"LeftWall", "RightWall", "TopWall", "Blocker"})
        if (SceneObject* o = scene.Find(name)) AddObject(world, *o);
    if (BallStopper* stopper = BallStopper::instance.get()) AddTree(world, stopper->object());
    for (auto& row : EnemyManager::instance->rowList)
        if (SceneObject* r = row.get()) AddTree(world, *r);
}

// All balls in one world (ballsPerWorld 0), or spread over worlds as the engine spreads them.
std::unique_ptr<RawWorlds> BuildRaw(engine::Scene& scene, int ballsPerWorld) {
    auto raw = std::make_unique<RawWorlds>();
    auto open = [&] {
        raw->worlds.push_back(std::make_unique<b2World>(b2Vec2{0, -9.81f}));
        b2World& w = *raw->worlds.back();
        w.SetContactListener(&raw->contacts);
        w.SetContinuousPhysics(true);
        AddField(w, scene);
        raw->fieldBodies = w.GetBodyCount();
    };
    open();
    int inWorld = 0;
    for (auto& ref : HeroBallHandler::instance->ballList) {
        HeroBall* ball = ref.get();
        if (!ball || ball->object().isDestroying()) continue;
        if (ballsPerWorld > 0 && inWorld == ballsPerWorld) {
            open();
            inWorld = 0;
        }
        AddObject(*raw->worlds.back(), ball->object());
        ++inWorld;
        ++raw->balls;
    }
    return raw;
}

// ---- the cases -------------------------------------------------------------------------------

struct Result {
    double frameMs = 0, rawMs = 0, shardedMs = 0;
    size_t ballsBefore = 0, ballsAfter = 0;
    int fieldBodies = 0, worlds = 0, escaped = 0;
    size_t objects = 0;
    double rawContactsPerFrame = 0;
};
std::map<int, Result> results;
std::map<int, std::unique_ptr<RawWorlds>> rawOne, rawSharded;

size_t BallsInPlay() {
    return HeroBallHandler::instance ? HeroBallHandler::instance->ballList.size() : 0;
}

// Balls outside the walls: the engine must keep every one inside.
int Escaped() {
    int out = 0;
    if (!HeroBallHandler::instance) return 0;
    for (auto& ref : HeroBallHandler::instance->ballList)
        if (HeroBall* b = ref.get()) {
            Vector p = b->transform().position();
            if (std::abs(p.x) > FieldLayout::kWallInnerX + 0.02f ||
                p.y > FieldLayout::kTopWallInnerY + 0.02f)
                ++out;
        }
    return out;
}

void BM_GameFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Game g;
    if (!SetUp(g, n, state)) return;
    rawOne[n] = BuildRaw(g.run->scene(), 0);
    rawSharded[n] = BuildRaw(g.run->scene(), kEngineBallsPerWorld);
    Result& r = results[n];
    r.ballsBefore = BallsInPlay();
    r.fieldBodies = rawOne[n]->fieldBodies;
    r.worlds = static_cast<int>(rawSharded[n]->worlds.size());
    for (auto _ : state) g.run->Frame();
    r.ballsAfter = BallsInPlay();
    r.escaped = Escaped();
    r.objects = g.run->scene().objectCount();
    state.counters["balls"] = static_cast<double>(r.ballsAfter);
    if (GameFinishedManager::instance && GameFinishedManager::instance->gameOver)
        state.SkipWithError("the game ended while it was timed");
}

void StepRaw(benchmark::State& state, std::map<int, std::unique_ptr<RawWorlds>>& worlds) {
    const int n = static_cast<int>(state.range(0));
    auto it = worlds.find(n);
    if (it == worlds.end() || !it->second) {
        state.SkipWithError("no raw world: the game case did not run");
        return;
    }
    RawWorlds& raw = *it->second;
    for (auto _ : state) raw.Step();
    if (&worlds == &rawOne && state.iterations() > 0)
        results[n].rawContactsPerFrame =
            static_cast<double>(raw.contacts.begun) / static_cast<double>(state.iterations());
    state.counters["balls"] = raw.balls;
    state.counters["worlds"] = static_cast<double>(raw.worlds.size());
    it->second.reset();
}

void BM_RawBox2D(benchmark::State& state) {
    StepRaw(state, rawOne);
}
void BM_RawBox2DSharded(benchmark::State& state) {
    StepRaw(state, rawSharded);
}

// ---- the frame's phases, timed apart -----------------------------------------------------------
// The same calls as FrameLoop::RunFrame, in its order, each phase with its own clock. The draw
// list is built every frame into a painter that only counts; the paint is timed on a few more
// frames, whose draw list is recorded and then replayed into SDL's software renderer (the
// same painter as the window, drawing off screen).

enum Phase { kPhysics, kUpdates, kDrawList, kPaint, kPhases };

const int kPaintFrames = EnvInt("FRAME_BENCH_PAINT_FRAMES", 20);

// Takes the draw list and keeps only its size.
class CountingPainter : public engine::Painter {
public:
    size_t vertices = 0, calls = 0, texts = 0;
    int width() const override { return 540; }
    int height() const override { return 960; }
    void Clear(engine::Colour) override {}
    void DrawTriangles(const std::vector<engine::PaintVertex>& v, const engine::Image*) override {
        vertices += v.size();
        ++calls;
    }
    void DrawText(const std::string&, float, float, float, engine::Colour, engine::TextAlign,
                  bool) override {
        ++texts;
    }
    float MeasureText(const std::string& text, float pixelHeight, bool) override {
        return 0.5f * pixelHeight * static_cast<float>(text.size());
    }
};

// Keeps the draw list of one frame to hand it to a real painter afterwards.
class RecordingPainter : public CountingPainter {
public:
    struct Call {
        std::vector<engine::PaintVertex> vertices;
        const engine::Image* image = nullptr;
        std::string text;
        float x = 0, y = 0, size = 0;
        engine::Colour colour;
        engine::TextAlign align = engine::TextAlign::Left;
        bool bold = false, clear = false;
    };
    std::vector<Call> calls;
    void Clear(engine::Colour c) override {
        Call& call = calls.emplace_back();
        call.colour = c;
        call.clear = true;
    }
    void DrawTriangles(const std::vector<engine::PaintVertex>& v,
                       const engine::Image* image) override {
        Call& call = calls.emplace_back();
        call.vertices = v;
        call.image = image;
    }
    void DrawText(const std::string& text, float x, float y, float size, engine::Colour colour,
                  engine::TextAlign align, bool bold) override {
        calls.push_back({{}, nullptr, text, x, y, size, colour, align, bold, false});
    }
    void Replay(engine::Painter& to) const {
        for (const Call& c : calls) {
            if (c.clear)
                to.Clear(c.colour);
            else if (!c.text.empty())
                to.DrawText(c.text, c.x, c.y, c.size, c.colour, c.align, c.bold);
            else
                to.DrawTriangles(c.vertices, c.image);
        }
    }
};

double Since(Clock::time_point& t0) {
    auto t = Clock::now();
    double s = std::chrono::duration<double>(t - t0).count();
    t0 = t;
    return s;
}

void UpdatesBeforePhysics(engine::Backend& backend, engine::Scene& scene) {
    engine::InputState input = engine::Input::state();
    input.pointerDown = input.pointerUp = false;
    for (bool& k : input.keysDown) k = false;
    backend.PollInput(input);
    engine::Input::Publish(input);
    Time::Advance(backend.FrameSeconds());
    backend.audio().Advance(Time::unscaledDeltaTime);
    engine::UI::HandleInput(scene);
}

void UpdatesAfterPhysics(engine::Scene& scene) {
    scene.physics().DispatchEvents();
    scene.RunFirstFramesAndUpdates();
    scene.routines().RunFrameWaits();
    scene.RunLateUpdates();
}

void UpdatesAtTheEnd(engine::Scene& scene) {
    scene.routines().RunEndOfFrameWaits();
    scene.EndFrame();
    engine::Prefs::EndFrame();
}

void DrawList(engine::Scene& scene, engine::Painter& painter) {
    scene.render().Draw(painter);
    engine::UI::Draw(scene, painter);
}

// One frame; `paint` set: the draw list goes to the recorder and is then painted for real.
void PhaseFrame(engine::Backend& backend, engine::Scene& scene, double (&spent)[kPhases],
                engine::Painter& counter, engine::HeadlessBackend* paint) {
    auto t0 = Clock::now();
    UpdatesBeforePhysics(backend, scene);
    spent[kUpdates] += Since(t0);
    scene.physics().Step(Time::deltaTime);
    spent[kPhysics] += Since(t0);
    UpdatesAfterPhysics(scene);
    spent[kUpdates] += Since(t0);
    if (paint) {
        RecordingPainter recorder;
        DrawList(scene, recorder);
        Since(t0);
        if (engine::Painter* real = paint->BeginPaint()) recorder.Replay(*real);
        paint->EndPaint();
        spent[kPaint] += Since(t0);
    } else {
        DrawList(scene, counter);
        spent[kDrawList] += Since(t0);
    }
    UpdatesAtTheEnd(scene);
    spent[kUpdates] += Since(t0);
}

struct PhaseResult {
    double ms[kPhases] = {};
    double rawMs = 0, shardedMs = 0;
    double verticesPerFrame = 0, callsPerFrame = 0, textsPerFrame = 0;
    size_t balls = 0, objects = 0, drawables = 0;
};
std::map<int, PhaseResult> phaseResults;

double StepRawFrames(RawWorlds& raw, int frames) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) raw.Step();
    return 1e3 * Since(t0) / frames;
}

void BM_FramePhases(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Game g;
    if (!SetUp(g, n, state)) return;
    PhaseResult& r = phaseResults[n];
    {
        auto raw = BuildRaw(g.run->scene(), 0);
        r.rawMs = StepRawFrames(*raw, static_cast<int>(state.max_iterations));
        auto sharded = BuildRaw(g.run->scene(), kEngineBallsPerWorld);
        r.shardedMs = StepRawFrames(*sharded, static_cast<int>(state.max_iterations));
    }
    double spent[kPhases] = {};
    CountingPainter counter;
    for (auto _ : state) PhaseFrame(g.pilot, g.run->scene(), spent, counter, nullptr);
    const double frames = static_cast<double>(state.iterations());
    for (int p = 0; p < kPaint; ++p) r.ms[p] = 1e3 * spent[p] / frames;
    r.verticesPerFrame = static_cast<double>(counter.vertices) / frames;
    r.callsPerFrame = static_cast<double>(counter.calls) / frames;
    r.textsPerFrame = static_cast<double>(counter.texts) / frames;
    r.balls = BallsInPlay();
    r.objects = g.run->scene().objectCount();
    r.drawables = g.run->scene().render().drawableCount();

    std::string error;
    if (!g.headless.EnableDrawing(error)) {
        std::printf("no paint at N=%d: %s\n", n, error.c_str());
        return;
    }
    double painted[kPhases] = {};
    for (int i = 0; i < kPaintFrames; ++i)
        PhaseFrame(g.pilot, g.run->scene(), painted, counter, &g.headless);
    r.ms[kPaint] = 1e3 * painted[kPaint] / kPaintFrames;
}

// ---- in a window -------------------------------------------------------------------------------
// FRAME_BENCH_WINDOW=1 adds the game with 1,024 balls in a real window (set SDL_RENDER_DRIVER=
// software for SDL's software renderer), timed over the same frames without vsync and without
// the game's own cap of 60 a second: the frames a second it could show, everything included.

// The window's frame time read once a frame: the autopilot asks for it too.
class OneFrameTime : public engine::Backend {
public:
    explicit OneFrameTime(engine::Backend& window) : window_(window) {}
    void PollInput(engine::InputState& state) override {
        window_.PollInput(state);
        seconds_ = window_.FrameSeconds();
    }
    double FrameSeconds() override { return seconds_; }
    engine::Painter* BeginPaint() override { return window_.BeginPaint(); }
    void EndPaint() override { window_.EndPaint(); }
    void Pace(int) override {}  // as fast as it goes: the game would hold 60 a second
    engine::AudioDevice& audio() override { return window_.audio(); }
    bool SaveScreenshot(const std::string& path) override { return window_.SaveScreenshot(path); }

private:
    engine::Backend& window_;
    double seconds_ = 0;
};

void BM_WindowFrames(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string error;
    engine::SdlBackendOptions options;
    options.vsync = false;
    options.sound = false;
    auto window = engine::SdlBackend::Open(error, options);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        OneFrameTime clock(*window);
        Game g(&clock);
        if (!SetUp(g, n, state)) return;
        auto t0 = Clock::now();
        for (auto _ : state) g.run->Frame();
        double seconds = Since(t0);
        state.counters["fps"] = static_cast<double>(state.iterations()) / seconds;
        std::printf("window, N=%d: %.1f frames a second (%.2f ms a frame) with %s\n", n,
                    static_cast<double>(state.iterations()) / seconds,
                    1e3 * seconds / static_cast<double>(state.iterations()),
                    window->rendererName().c_str());
    }
}

void PrintPhases() {
    if (phaseResults.empty()) return;
    std::printf(
        "\nphases of a frame, ms (paint: SDL software renderer off screen, %d frames; ratios to "
        "raw Box2D stepping the same bodies in one world)\n",
        kPaintFrames);
    std::printf("%6s %9s %9s %9s %9s | %9s %9s %9s | %8s %8s %8s | %9s %7s %6s %7s %7s\n", "balls",
                "physics", "updates", "drawlist", "paint", "no draw", "+list", "raw b2d",
                "phys/raw", "nodr/raw", "list/raw", "vertices", "calls", "texts", "objects",
                "drawbl");
    for (auto& [n, r] : phaseResults) {
        double noDraw = r.ms[kPhysics] + r.ms[kUpdates];
        double withList = noDraw + r.ms[kDrawList];
        std::printf(
            "%6d %9.3f %9.3f %9.3f %9.2f | %9.3f %9.3f %9.3f | %8.3f %8.3f %8.3f | %9.0f %7.0f "
            "%6.0f %7zu %7zu\n",
            n, r.ms[kPhysics], r.ms[kUpdates], r.ms[kDrawList], r.ms[kPaint], noDraw, withList,
            r.rawMs, r.ms[kPhysics] / r.rawMs, noDraw / r.rawMs, withList / r.rawMs,
            r.verticesPerFrame, r.callsPerFrame, r.textsPerFrame, r.objects, r.drawables);
    }
    std::printf("(raw Box2D sharded as the engine was, %d balls a world:", kEngineBallsPerWorld);
    for (auto& [n, r] : phaseResults) std::printf(" N=%d %.3f ms", n, r.shardedMs);
    std::printf(")\n");
}

// The limit: the physics step alone, in the game's field, with more balls than the rest of a
// frame could carry at 120 Hz.
std::map<int, double> probes;  // ms a physics step, by N

void BM_PhysicsLimit(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Game g;
    if (!SetUp(g, n, state)) return;
    engine::PhysicsWorld& physics = g.run->scene().physics();
    auto t0 = Clock::now();
    for (auto _ : state) {
        physics.Step(static_cast<float>(kFrameSeconds));
        physics.DispatchEvents();
    }
    probes[n] = 1e3 * Since(t0) / static_cast<double>(state.iterations());
}

void PrintProbe() {
    if (probes.empty()) return;
    std::printf("\nlimit probe: the physics step alone (with its events), game field, 1/120 s\n");
    for (auto& [n, ms] : probes)
        std::printf("N=%-6d physics %8.3f ms  %6.1f ns a ball\n", n, ms, 1e6 * ms / n);
}

// Keeps each run's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0 || r.error_occurred) continue;
            std::string name = r.benchmark_name();
            size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            int n = std::atoi(name.c_str() + slash + 1);
            std::string kind = name.substr(0, slash);
            double ms = 1e3 * r.real_accumulated_time / static_cast<double>(r.iterations);
            if (kind == "BM_GameFrame") results[n].frameMs = ms;
            if (kind == "BM_RawBox2D") results[n].rawMs = ms;
            if (kind == "BM_RawBox2DSharded") results[n].shardedMs = ms;
        }
    }
};

void PrintSummary() {
    std::printf("\n%d timed frames of 1/120 s after %d warm-up frames, 10 rows, blocker on\n",
                kFrames, kWarmUp);
    for (auto& [n, r] : results) {
        if (r.frameMs <= 0 || r.rawMs <= 0) continue;
        std::printf(
            "N=%-5d frame %7.3f ms  raw box2d %7.3f ms  ratio %5.2f   |  raw box2d in "
            "%d worlds (as the engine) %7.3f ms  ratio %5.2f   |  balls %zu->%zu (%d outside), "
            "field bodies %d, raw contacts/frame %.1f, scene objects %zu\n",
            n, r.frameMs, r.rawMs, r.frameMs / r.rawMs, r.worlds, r.shardedMs,
            r.shardedMs > 0 ? r.frameMs / r.shardedMs : 0.0, r.ballsBefore, r.ballsAfter, r.escaped,
            r.fieldBodies, r.rawContactsPerFrame, r.objects);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int n : kBallCounts) {
        benchmark::RegisterBenchmark("BM_GameFrame", BM_GameFrame)
            ->Arg(n)
            ->Iterations(FramesFor(n))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_RawBox2D", BM_RawBox2D)
            ->Arg(n)
            ->Iterations(FramesFor(n))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_RawBox2DSharded", BM_RawBox2DSharded)
            ->Arg(n)
            ->Iterations(FramesFor(n))
            ->Unit(benchmark::kMillisecond);
    }
    if (std::getenv("FRAME_BENCH_WINDOW"))
        benchmark::RegisterBenchmark("BM_WindowFrames", BM_WindowFrames)
            ->Arg(1024)
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
    for (int n : kBallCounts)
        benchmark::RegisterBenchmark("BM_FramePhases", BM_FramePhases)
            ->Arg(n)
            ->Iterations(FramesFor(n))
            ->Unit(benchmark::kMillisecond);
    const char* probe = std::getenv("FRAME_BENCH_PROBE");
    if (!probe || std::string(probe) != "0")
        for (int n : {32768, 65536})
            benchmark::RegisterBenchmark("BM_PhysicsLimit", BM_PhysicsLimit)
                ->Arg(n)
                ->Iterations(std::max(1, kFrames / 4))
                ->Unit(benchmark::kMillisecond);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary();
    PrintPhases();
    PrintProbe();
    benchmark::Shutdown();
    return 0;
}
