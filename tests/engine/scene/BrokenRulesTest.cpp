// Programming errors that debug builds stop at, and the quiet way release builds go on instead:
// reaching through an empty Ref, adding a component to an object on its way out, starting a
// routine that has finished, and a Ref field that a template copy would not re-point.
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

using engine::Ref;
using engine::Routine;
using engine::Scene;
using engine::SceneObject;

namespace {

int created = 0;
int framesAlive = 0;

struct FrameGuard {
    FrameGuard() { ++framesAlive; }
    ~FrameGuard() { --framesAlive; }
};

class Counted : public engine::Component {
public:
    ZINTRA_COMPONENT(Counted)
    void OnCreate() override { ++created; }
    Routine Quick() {
        FrameGuard guard;
        co_return;
    }
};

class Part : public engine::Component {
public:
    ZINTRA_COMPONENT(Part)
};

class Holder : public engine::Component {
public:
    ZINTRA_COMPONENT(Holder)
    Ref<Part> part;
    std::vector<Ref<SceneObject>> children;
    ZINTRA_REFS(part, children)
};

// Adds a Ref of its own to those of its base.
class DerivedHolder : public Holder {
public:
    ZINTRA_COMPONENT(DerivedHolder)
    Ref<SceneObject> extra;
    ZINTRA_REFS_AFTER(Holder, extra)
};

// Lists `listed` and forgets `forgotten`.
class Forgetful : public engine::Component {
public:
    ZINTRA_COMPONENT(Forgetful)
    Ref<Part> listed, forgotten;
    ZINTRA_REFS(listed)
};

class BrokenRulesTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        created = 0;
        framesAlive = 0;
    }

    // A template whose holder points at a part of its own tree, and a live object to copy it.
    template <class H>
    SceneObject& TemplateWith(Scene& s, H*& holder) {
        SceneObject& t = s.CreateTemplate("template");
        holder = &t.AddComponent<H>();
        SceneObject& child = s.CreateObject("child", &t.transform());
        holder->part = &child.AddComponent<Part>();
        holder->children = {&child};
        return t;
    }
};

TEST_F(BrokenRulesTest, ReachingThroughAnEmptyRef) {
    Ref<Part> empty;
    [[maybe_unused]] Part* seen = reinterpret_cast<Part*>(1);
    EXPECT_DEBUG_DEATH(seen = empty.operator->(), "dereferencing an empty Ref");
#ifdef NDEBUG
    EXPECT_EQ(seen, nullptr);
#endif
}

TEST_F(BrokenRulesTest, AddingAComponentToAnObjectBeingDestroyed) {
    SceneObject* doomed = nullptr;
    Build([&](Scene& s) { doomed = &s.CreateObject("doomed"); });
    Ref<SceneObject> ref = doomed;
    engine::Destroy(*doomed);
    EXPECT_DEBUG_DEATH(doomed->AddComponent<Counted>(), "object being destroyed");
    // Release builds attach it unborn: it never comes to life and goes with its object.
    Frames(1);
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(ref);
}

TEST_F(BrokenRulesTest, StartingARoutineThatHasFinished) {
    Counted* owner = nullptr;
    Build([&](Scene& s) { owner = &s.CreateObject("owner").AddComponent<Counted>(); });
    Routine::Handle frame = owner->Quick().Release();
    frame.resume();  // runs to its end outside the scheduler
    ASSERT_TRUE(frame.done());
    [[maybe_unused]] engine::RoutineHandle started{99};
    EXPECT_DEBUG_DEATH(started = owner->StartRoutine(Routine(frame)), "finished routine");
#ifdef NDEBUG
    // Dropped, and its frame freed.
    EXPECT_FALSE(started);
    EXPECT_EQ(framesAlive, 0);
#else
    frame.destroy();  // the start died in a child process; this one still owns the frame
#endif
}

TEST_F(BrokenRulesTest, ListedRefsOfABaseAndItsDerivedTypeAreRepointed) {
    DerivedHolder* original = nullptr;
    SceneObject* outside = nullptr;
    Build([&](Scene& s) {
        outside = &s.CreateObject("outside");
        TemplateWith(s, original);
        original->extra = outside;
    });
    SceneObject& copy = scene->Instantiate(original->object());
    auto* holder = copy.GetComponent<DerivedHolder>();
    ASSERT_NE(holder, nullptr);
    Part* ownPart = copy.GetComponentInChildren<Part>();
    ASSERT_NE(ownPart, nullptr);
    EXPECT_EQ(holder->part.get(), ownPart);
    EXPECT_EQ(holder->children.at(0).get(), &ownPart->object());
    EXPECT_EQ(holder->extra.get(), outside);  // outside the template: kept
}

TEST_F(BrokenRulesTest, ARefLeftOutOfTheListStopsTheCopy) {
    Forgetful* original = nullptr;
    Build([&](Scene& s) {
        SceneObject& t = s.CreateTemplate("template");
        original = &t.AddComponent<Forgetful>();
        SceneObject& child = s.CreateObject("child", &t.transform());
        original->listed = original->forgotten = &child.AddComponent<Part>();
    });
    [[maybe_unused]] Forgetful* copy = nullptr;
    EXPECT_DEBUG_DEATH(copy = scene->Instantiate(original->object()).GetComponent<Forgetful>(),
                       "missing from ZINTRA_REFS");
#ifdef NDEBUG
    // What the check is for: the forgotten field still points into the template.
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->listed.get(), original->listed.get());
    EXPECT_EQ(copy->forgotten.get(), original->forgotten.get());
#endif
}

}  // namespace
