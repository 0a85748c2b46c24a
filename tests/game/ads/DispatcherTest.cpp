// The main-thread dispatcher: queue order, re-entrant queuing, an action that throws, the
// registration of the first dispatcher only, and a hard-driven second thread.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"
#include "game/ads/AllInOneMainThreadDispatcher.h"
#include "support/SceneFixture.h"

using Zintra::Assets::AllInOneAdnetworks::AllInOneMainThreadDispatcher;

namespace {

// Counts its own updates, so a test can see the frame went on past a throwing action.
struct Ticker : Component {
    ZINTRA_COMPONENT(Ticker)
    int updates = 0;
    void Update() override { ++updates; }
};

// Gives each test a scene, plus a shared list in which actions leave their names, so a test
// compares both what ran and in which order.
class DispatcherTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        // The count is read without an instance, so an action left over from an earlier test would
        // show here; the assertion stops the test before that action can run in it.
        ASSERT_EQ(AllInOneMainThreadDispatcher::pendingActions(), 0u);
    }
    AllInOneMainThreadDispatcher& BuildWithDispatcher() {
        Build([this](engine::Scene& s) {
            SceneObject& o = s.CreateObject("Ads");
            dispatcher = &o.AddComponent<AllInOneMainThreadDispatcher>();
            ticker = &s.CreateObject("After").AddComponent<Ticker>();
        });
        return *dispatcher;
    }
    // Queues from a real second thread and waits for it.
    template <class... Actions>
    void QueueFromAnotherThread(Actions... actions) {
        // The comma fold calls Enqueue from left to right, so the queue order is the argument
        // order. The join makes the by-reference captures sound and guarantees that everything is
        // queued on return.
        std::thread sdk([&] { (dispatcher->Enqueue(std::function<void()>(actions)), ...); });
        sdk.join();
    }

    AllInOneMainThreadDispatcher* dispatcher = nullptr;
    Ticker* ticker = nullptr;
    // Needs no lock as long as actions run on the test's own thread, inside Frames.
    std::vector<std::string> ran;
};

TEST_F(DispatcherTest, ActionsFromAnotherThreadRunInTheNextFrameInQueueOrder) {
    BuildWithDispatcher();
    Frames(1);  // an empty queue: nothing happens
    QueueFromAnotherThread([this] { ran.push_back("first"); }, [this] { ran.push_back("second"); });
    // The other thread has already been joined, so an empty list means that Enqueue stored the
    // actions and ran none of them.
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // One more frame shows that a drained action has left the queue and does not run twice.
    Frames(1);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DispatcherTest, AnActionQueuedByAnActionRunsInTheSameDrain) {
    BuildWithDispatcher();
    Frames(1);
    dispatcher->Enqueue([this] {
        ran.push_back("outer");
        dispatcher->Enqueue([this] { ran.push_back("inner"); });
        ran.push_back("outer done");
    });
    dispatcher->Enqueue([this] { ran.push_back("next"); });
    Frames(1);
    // The queue starts as outer, next. Running outer appends inner behind next, which gives outer,
    // outer done, next, inner; an Enqueue that ran its action on the spot would put inner before
    // "outer done".
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "outer done", "next", "inner"}));
    EXPECT_EQ(AllInOneMainThreadDispatcher::pendingActions(), 0u);
}

TEST_F(DispatcherTest, AThrowingActionLeavesTheRestForTheNextFrameAndTheFrameGoesOn) {
    BuildWithDispatcher();
    Frames(1);
    dispatcher->Enqueue([this] { ran.push_back("before"); });
    dispatcher->Enqueue([] { throw std::runtime_error("broken action"); });
    dispatcher->Enqueue([this] { ran.push_back("after"); });
    int updatesBefore = ticker->updates;
    engine::Log::Capture log;
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(log.Contains("broken action"));
    EXPECT_EQ(ticker->updates, updatesBefore + 1);  // the rest of the frame ran
    // Of three actions, one ran, the throwing one was taken off and one remains. Had the throwing
    // action stayed at the front, it would throw again in each frame and "after" would never run.
    EXPECT_EQ(AllInOneMainThreadDispatcher::pendingActions(), 1u);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
}

TEST_F(DispatcherTest, TheRoutineOverloadStartsTheRoutineOnTheDispatcher) {
    BuildWithDispatcher();
    Frames(1);
    struct Steps {
        // The list comes in as a parameter because a coroutine keeps its parameters in its own
        // frame, while the captures of a lambda coroutine die with the lambda object.
        static Routine Run(std::vector<std::string>* out) {
            out->push_back("step 1");
            co_await Wait::NextFrame();
            out->push_back("step 2");
        }
    };
    dispatcher->Enqueue(Steps::Run(&ran));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"step 1"}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"step 1", "step 2"}));
}

TEST_F(DispatcherTest, OnlyTheFirstRegistersAndOnlyItsDestructionUnregisters) {
    EXPECT_FALSE(AllInOneMainThreadDispatcher::Exists());
    try {
        AllInOneMainThreadDispatcher::Instance();
        // Returns from the test with a failure and throws nothing by default, so the handler below
        // does not swallow it.
        FAIL() << "Instance without a dispatcher must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("could not find"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("added the MainThreadExecutor"), std::string::npos);
    }

    AllInOneMainThreadDispatcher* copy = nullptr;
    Build([&](engine::Scene& s) {
        dispatcher = &s.CreateObject("First").AddComponent<AllInOneMainThreadDispatcher>();
        copy = &s.CreateObject("Copy").AddComponent<AllInOneMainThreadDispatcher>();
    });
    EXPECT_EQ(&AllInOneMainThreadDispatcher::Instance(), dispatcher);
    EXPECT_TRUE(dispatcher->object().keptAcrossReload());
    EXPECT_FALSE(copy->object().keptAcrossReload());

    // The unregistered copy drains too, while it lives.
    Destroy(dispatcher->object());
    Frames(1);
    // The copy is still alive at this point, yet the registration does not pass on to it.
    EXPECT_FALSE(AllInOneMainThreadDispatcher::Exists());
    // Queued through the copy's own pointer, since Instance throws while none is registered.
    copy->Enqueue([this] { ran.push_back("drained by the copy"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"drained by the copy"}));
}

// The copy that comes with every reloaded scene is destroyed; the first one stays registered.
TEST_F(DispatcherTest, AReloadedSceneKeepsTheFirstDispatcherRegistered) {
    // The builder runs again on reload. The load count is 0 the first time, so the original object
    // survives and only later copies are destroyed.
    Build([](engine::Scene& s) {
        SceneObject& ads = s.CreateObject("Ads");
        ads.AddComponent<AllInOneMainThreadDispatcher>();
        // As the ad manager does with the copy of its object.
        if (s.loadCount() > 0) Destroy(ads);
    });
    Frames(1);
    AllInOneMainThreadDispatcher* first = &AllInOneMainThreadDispatcher::Instance();
    scene->Reload();
    Frames(3);
    ASSERT_TRUE(AllInOneMainThreadDispatcher::Exists());
    EXPECT_EQ(&AllInOneMainThreadDispatcher::Instance(), first);
}

TEST_F(DispatcherTest, TheQueueWaitsForADispatcherAndOutlivesIt) {
    Build([](engine::Scene&) {});
    // Post is static and needs no dispatcher, so the action can be queued in an empty scene.
    AllInOneMainThreadDispatcher::Post([this] { ran.push_back("waited"); });
    Frames(2);
    EXPECT_TRUE(ran.empty());
    BuildWithDispatcher();
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"waited"}));
}

// Run under ThreadSanitizer: a second thread queues as fast as it can while frames drain.
TEST_F(DispatcherTest, ASecondThreadQueuingHardWhileFramesDrainLosesAndReordersNothing) {
    BuildWithDispatcher();
    constexpr int kActions = 20000;
    // A plain vector is enough, because the second thread only queues the actions and the frame
    // thread runs them.
    std::vector<int> order;
    std::atomic<bool> done{false};
    std::thread sdk([&] {
        for (int i = 0; i < kActions; ++i) dispatcher->Enqueue([&order, i] { order.push_back(i); });
        done = true;
    });
    while (!done) Frames(1);
    sdk.join();
    // The flag is set after the last Enqueue, but the loop's final drain may have come before it;
    // this frame runs what is left.
    Frames(1);
    // Checked first and fatally, so the indexing below stays in range.
    ASSERT_EQ(order.size(), static_cast<size_t>(kActions));
    for (int i = 0; i < kActions; ++i) ASSERT_EQ(order[i], i);
}

}  // namespace
