// One frame, recorded call by call: the loop's phases come in their fixed order, whatever order
// the objects were made in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/render/Painter.h"
#include "engine/routine/Routine.h"
#include "support/SceneFixture.h"

namespace {

using engine::Routine;
using engine::Scene;
using engine::SceneObject;
using engine::Time;
using engine::Vector;
using engine::Wait;

std::vector<std::string> calls;

class RecordingPainter : public engine::Painter {
public:
    int width() const override { return 90; }
    int height() const override { return 160; }
    // Stands for the whole picture: the other drawing calls leave no mark, so a frame that clears
    // once gives one "draw".
    void Clear(engine::Colour) override { calls.push_back("draw"); }
    void DrawTriangles(const std::vector<engine::PaintVertex>&, const engine::Image*) override {}
    void DrawText(const std::string&, float, float, float, engine::Colour, engine::TextAlign,
                  bool) override {}
    float MeasureText(const std::string&, float, bool) override { return 0; }
};

class RecordingBackend : public testing_support::TestBackend {
public:
    void PollInput(engine::InputState&) override { calls.push_back("input"); }
    engine::Painter* BeginPaint() override { return &painter; }
    RecordingPainter painter;
};

class Recorder : public engine::Component {
public:
    ZINTRA_COMPONENT(Recorder)
    void OnFirstFrame() override {
        calls.push_back("first frame");
        StartRoutine(NextFrameThenMark());
        StartRoutine(EndOfFrameThenMark());
    }
    void Update() override { calls.push_back("update"); }
    void LateUpdate() override {
        calls.push_back("late update");
        // Destruction is put off: the object still gets through the draw and its end-of-frame
        // routine, and OnDestroy comes last.
        engine::Destroy(object());
    }
    // In the first frame this arrives before OnFirstFrame, so a handler cannot count on anything
    // set up there.
    void OnContact(const engine::Contact& c) override {
        calls.push_back("contact with " + c.tag + " at time " + std::to_string(Time::frameCount));
    }
    void OnDestroy() override { calls.push_back("destroy"); }

    Routine NextFrameThenMark() {
        // Even a wait of zero seconds suspends past the current frame, which is why "next frame"
        // is missing from the one-frame list.
        co_await Wait::Seconds(0);
        calls.push_back("next frame");
    }
    Routine EndOfFrameThenMark() {
        co_await Wait::EndOfFrame();
        calls.push_back("end of frame");
    }
};

class FrameOrderTest : public testing_support::SceneFixture {};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInOrder) {
    RecordingBackend recording;
    calls.clear();
    auto build = [](Scene& s) {
        // A ball already touching a wall, so the first step reports a contact.
        auto& wall = s.CreateObject("wall");
        wall.tag = "Wall";
        // The wall's top is at 0.1 and the ball's bottom at 0.2 - 0.15 = 0.05, so they overlap by
        // 0.05 from the start.
        wall.AddComponent<engine::BoxCollider>().size = {4, 0.2f};
        auto& ball = s.CreateObject("ball");
        ball.transform().position({0, 0.2f, 0});
        ball.AddComponent<engine::Body>().velocity({0, -1});
        ball.AddComponent<engine::CircleCollider>().radius = 0.15f;
        ball.AddComponent<Recorder>();
    };
    scene = std::make_unique<Scene>(build);
    scene->Load();
    loop = std::make_unique<engine::FrameLoop>(recording, *scene);

    loop->RunFrame();  // the routines start in this frame's first-frame pass
    // The routine waiting for the next frame wakes in frame 2, after the Updates.
    std::vector<std::string> expected = {
        "input",        "contact with Wall at time 1",
        "first frame",  "update",
        "late update",  "draw",
        "end of frame", "destroy",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(FrameOrderTest, NextFrameWaitsWakeAfterUpdatesAndBeforeLateUpdates) {
    RecordingBackend recording;
    calls.clear();
    class Waiter : public engine::Component {
    public:
        ZINTRA_COMPONENT(Waiter)
        void OnFirstFrame() override { StartRoutine(Wake()); }
        void Update() override { calls.push_back("update"); }
        void LateUpdate() override { calls.push_back("late update"); }
        Routine Wake() {
            co_await Wait::NextFrame();
            calls.push_back("next frame");
        }
    };
    scene = std::make_unique<Scene>([](Scene& s) { s.CreateObject("w").AddComponent<Waiter>(); });
    scene->Load();
    loop = std::make_unique<engine::FrameLoop>(recording, *scene);
    loop->RunFrame();
    // Frame 1 only starts the routine and leaves it waiting; dropping its calls leaves just frame
    // 2, where the wait ends.
    calls.clear();
    loop->RunFrame();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"input", "update", "next frame", "late update", "draw"}));
}

TEST_F(FrameOrderTest, InTheBackgroundNothingMovesAndTheOverlayIsDrawn) {
    bool away = false;
    struct Focus : RecordingBackend {
        bool* away;
        // Records no "input", so the list holds only updates and draws. The flag is read through
        // the pointer at every poll, so the pointer must be set before the first frame.
        void PollInput(engine::InputState& state) override { state.focusLost = *away; }
    } backend;
    backend.away = &away;
    calls.clear();
    class Updater : public engine::Component {
    public:
        ZINTRA_COMPONENT(Updater)
        void Update() override { calls.push_back("update"); }
    };
    scene = std::make_unique<Scene>([](Scene& s) {
        auto& ball = s.CreateObject("ball");
        ball.AddComponent<engine::Body>().velocity({1, 0});
        ball.AddComponent<engine::CircleCollider>();
        ball.AddComponent<Updater>();
    });
    loop = std::make_unique<engine::FrameLoop>(backend, *scene);
    scene->Load();
    int overlays = 0;
    // Counting starts before the foreground frame, so a final count of 10 also shows that frame
    // drew no overlay.
    loop->drawPaused = [&overlays](engine::Painter&) { ++overlays; };
    loop->RunFrame();
    SceneObject* ball = scene->Find("ball");
    Vector before = ball->transform().position();
    double time = Time::time;
    // A value other than 1 shows that the pause leaves the scale alone, rather than resetting it.
    Time::timeScale = 0.5f;

    away = true;
    calls.clear();
    for (int i = 0; i < 10; ++i) loop->RunFrame();
    // Exact equality is meant here: ten background frames must not add even a tiny step.
    EXPECT_EQ(Time::time, time);
    EXPECT_EQ(ball->transform().position().x, before.x);
    EXPECT_EQ(calls, std::vector<std::string>(10, "draw"));  // no updates, only the picture
    EXPECT_EQ(overlays, 10);
    EXPECT_EQ(Time::timeScale, 0.5f);

    away = false;
    // One frame with focus back is enough for both the clock and the ball to move on.
    loop->RunFrame();
    EXPECT_GT(Time::time, time);
    EXPECT_GT(ball->transform().position().x, before.x);
}

}  // namespace
