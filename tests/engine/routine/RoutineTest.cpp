// Routines: when each wait ends, waiting on another routine, and stopping with the owner.
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/routine/Routine.h"
#include "support/SceneFixture.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::Scene;
using engine::SceneObject;
using engine::Time;
using engine::Wait;

namespace {

// Small coroutines on a Runner component write lines into its log, and the tests step the frame
// loop and compare that log. Frame numbers in the lines show when a wait ended, while framesAlive
// tells whether the coroutine frames were freed. Each test calls MakeRunner before it starts a
// routine, to get a fresh scene that has already run one frame, then advances with Frames or
// Seconds where time has to pass.
int framesAlive = 0;  // coroutine frames not yet freed

// Lives as a local in a coroutine body, so it counts up when the body starts and down when the
// body ends or its suspended frame is destroyed. A coroutine that never ran its first step is not
// counted.
struct FrameGuard {
    FrameGuard() { ++framesAlive; }
    ~FrameGuard() { --framesAlive; }
};

class Runner : public engine::Component {
public:
    ZINTRA_COMPONENT(Runner)
    std::vector<std::string> log;

    // The mark is taken by value so that the coroutine frame keeps its own copy; a reference to
    // the caller's temporary string would dangle after the first wait.
    Routine SecondsThenMark(float seconds, std::string mark) {
        FrameGuard guard;
        log.push_back("start");
        co_await Wait::Seconds(seconds);
        log.push_back(mark + "@" + std::to_string(Time::frameCount));
    }
    Routine EveryEndOfFrame(int times) {
        FrameGuard guard;
        for (int i = 0; i < times; ++i) {
            co_await Wait::EndOfFrame();
            log.push_back("end@" + std::to_string(Time::frameCount));
        }
    }
    Routine WaitFor(RoutineHandle other) {
        FrameGuard guard;
        co_await other;
        log.push_back("after@" + std::to_string(Time::frameCount));
    }
    Routine Forever() {
        FrameGuard guard;
        while (true) co_await Wait::NextFrame();
    }
    Routine DeactivateSelfThenContinue() {
        FrameGuard guard;
        co_await Wait::NextFrame();
        // The owner goes inactive while its own routine is running, so the frame has to survive
        // until the next co_await suspends it.
        object().SetActive(false);
        log.push_back("still running this step");
        co_await Wait::NextFrame();
        log.push_back("never");
    }
    void LateUpdate() override { log.push_back("late@" + std::to_string(Time::frameCount)); }
};

class RoutineTest : public testing_support::SceneFixture {
protected:
    // Can be called repeatedly in one test: it drops the old loop and scene, restarts the clock
    // and runs frame 1. The log and counter are cleared last, so that frame's "late@1" doesn't
    // show up in the checks.
    Runner& MakeRunner() {
        loop.reset();
        scene.reset();
        Time::Reset();
        Build([this](Scene& s) { runner = &s.CreateObject("runner").AddComponent<Runner>(); });
        Frames(1);
        runner->log.clear();
        framesAlive = 0;
        return *runner;
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndSecondsFollowGameTime) {
    struct Case {
        float seconds;
        float timeScale;
        uint64_t wakeFrame;  // frames counted from 1; the routine starts after frame 1
    };
    // At 60 frames a second, 1.5 s is 90 frames, so a start after frame 1 wakes at 91; 1 s at half
    // speed is 120 frames, so 121. A wait of 0 s still lasts until the next frame.
    for (Case c : {Case{0, 1, 2}, Case{1.5f, 1, 91}, Case{1, 0.5f, 121}}) {
        MakeRunner();
        Time::timeScale = c.timeScale;
        runner->StartRoutine(runner->SecondsThenMark(c.seconds, "woke"));
        ASSERT_EQ(runner->log, std::vector<std::string>{"start"});
        auto woke = [&] {
            return std::find_if(runner->log.begin(), runner->log.end(),
                                [](auto& l) { return l.rfind("woke@", 0) == 0; });
        };
        while (woke() == runner->log.end() && Time::frameCount < 500) Frames(1);
        ASSERT_NE(woke(), runner->log.end()) << c.seconds << " s at scale " << c.timeScale;
        EXPECT_EQ(*woke(), "woke@" + std::to_string(c.wakeFrame))
            << c.seconds << " s at scale " << c.timeScale;
        EXPECT_EQ(framesAlive, 0);
    }
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateAndIgnoresTimeScale) {
    MakeRunner();
    Time::timeScale = 0;
    runner->StartRoutine(runner->EveryEndOfFrame(2));
    Frames(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"late@2", "end@2", "late@3", "end@3"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutine) {
    MakeRunner();
    RoutineHandle inner = runner->StartRoutine(runner->SecondsThenMark(0.5f, "inner"));
    runner->StartRoutine(runner->WaitFor(inner));
    Seconds(1);
    auto& log = runner->log;
    auto inner_at =
        std::find_if(log.begin(), log.end(), [](auto& l) { return l.rfind("inner@", 0) == 0; });
    auto after_at =
        std::find_if(log.begin(), log.end(), [](auto& l) { return l.rfind("after@", 0) == 0; });
    ASSERT_NE(inner_at, log.end());
    ASSERT_NE(after_at, log.end());
    EXPECT_LT(inner_at, after_at);

    // Waiting on a routine that already ended goes straight on.
    runner->log.clear();
    // No frame runs between the clear and the check, so the single line is the "after@" written
    // inside StartRoutine.
    runner->StartRoutine(runner->WaitFor(inner));
    EXPECT_EQ(runner->log.size(), 1u);
}

TEST_F(RoutineTest, AWaiterOnAStoppedRoutineGoesOn) {
    MakeRunner();
    RoutineHandle forever = runner->StartRoutine(runner->Forever());
    runner->StartRoutine(runner->WaitFor(forever));
    Frames(3);
    EXPECT_TRUE(std::none_of(runner->log.begin(), runner->log.end(),
                             [](auto& l) { return l.rfind("after@", 0) == 0; }));
    runner->StopRoutine(forever);
    Frames(1);
    EXPECT_TRUE(std::any_of(runner->log.begin(), runner->log.end(),
                            [](auto& l) { return l.rfind("after@", 0) == 0; }));
    EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineTest, RoutinesStopAndAreFreedWithTheirOwner) {
    for (bool destroy : {false, true}) {
        MakeRunner();
        runner->StartRoutine(runner->Forever());
        runner->StartRoutine(runner->SecondsThenMark(10, "never"));
        EXPECT_EQ(framesAlive, 2);
        if (destroy) {
            engine::Destroy(runner->object());
        } else {
            runner->object().SetActive(false);
        }
        // Destroy takes effect at the end of the frame, so this step is needed before the counts
        // can be checked.
        Frames(1);
        EXPECT_EQ(framesAlive, 0) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(scene->routines().count(), 0u);
    }
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnerFinishesItsStepThenStops) {
    MakeRunner();
    runner->StartRoutine(runner->DeactivateSelfThenContinue());
    Frames(3);
    // There is no "late@" line either: the owner was already inactive when frame 2 reached
    // LateUpdate.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"still running this step"}));
    EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
    MakeRunner();
    runner->object().SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()));
    EXPECT_EQ(framesAlive, 0);
}

}  // namespace

namespace {

// The owner's routines are linked in start order: those that end in between leave the list
// without disturbing the rest, which still all stop with their owner.
TEST_F(RoutineTest, RoutinesEndingInAnyOrderLeaveTheRestStoppableWithTheOwner) {
    MakeRunner();
    for (int i = 0; i < 6; ++i) {
        // Odd i gives 0.01 s, so three routines are short, three wait 10 s and six never end: 12
        // in all, and 9 once the short ones finish.
        runner->StartRoutine(runner->SecondsThenMark(i % 2 ? 0.01f : 10.f, "m"));
        runner->StartRoutine(runner->Forever());
    }
    EXPECT_EQ(framesAlive, 12);
    Frames(2);  // the three short ones are done
    EXPECT_EQ(framesAlive, 9);
    runner->StartRoutine(runner->Forever());
    // Frees the nine and the newly added one at once, with no frame run in between.
    runner->object().SetActive(false);
    EXPECT_EQ(framesAlive, 0);
    EXPECT_EQ(scene->routines().count(), 0u);
}

}  // namespace
