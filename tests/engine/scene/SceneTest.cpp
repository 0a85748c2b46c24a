// Scene objects: lifecycle hooks, weak references, template copies, deferred destruction,
// reloads and the active hierarchy.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

using engine::Ref;
using engine::Scene;
using engine::SceneObject;
using engine::Vector;

namespace {

// Hooks of the Recorder component append "label.hook" to one shared list, and the tests compare it
// with the exact sequence they expect, which shows both order and absence. A scene is built
// through a callback, then changed and stepped with Frames or Seconds. The stepping matters
// because destruction and reloads are carried out at the end of a frame, not at the call, so some
// checks come in pairs before and after a step. Template copies are tested through Linker, whose
// references point inside and outside its own tree.
std::vector<std::string> calls;

// The label is read when a hook runs, so it can be set after AddComponent in a build callback,
// before OnCreate fires.
class Recorder : public engine::Component {
public:
    ZINTRA_COMPONENT(Recorder)
    std::string label = "r";
    int number = 0;
    void OnCreate() override { calls.push_back(label + ".create"); }
    void OnEnable() override { calls.push_back(label + ".enable"); }
    void OnDisable() override { calls.push_back(label + ".disable"); }
    void OnFirstFrame() override { calls.push_back(label + ".first"); }
    void Update() override { calls.push_back(label + ".update"); }
    void LateUpdate() override { calls.push_back(label + ".late"); }
    void OnDestroy() override { calls.push_back(label + ".destroy"); }
};

// Points at parts of its own tree and at something outside it.
class Linker : public engine::Component {
public:
    ZINTRA_COMPONENT(Linker)
    Ref<SceneObject> child;
    Ref<Recorder> childRecorder;
    Ref<SceneObject> outside;
    std::vector<Ref<SceneObject>> list;
    // A template copy re-points its references through this visit, so each Ref field has to be
    // listed. One left out would still point into the template.
    void VisitRefs(engine::RefVisitor& v) override {
        v(child);
        v(childRecorder);
        v(outside);
        v(list);
    }
};

class SceneTest : public testing_support::SceneFixture {
protected:
    // The list is global and outlives a test, so lines from the test before are dropped here.
    void SetUp() override {
        SceneFixtureOn::SetUp();
        calls.clear();
    }
};

TEST_F(SceneTest, HooksRunInLifecycleOrder) {
    SceneObject* obj = nullptr;
    Build([&](Scene& s) {
        obj = &s.CreateObject("thing");
        obj->AddComponent<Recorder>().label = "a";
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable"}));
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.first", "a.update", "a.late", "a.update", "a.late"}));
    calls.clear();
    // Switching off and on takes effect at once. The frame in between adds no update, and coming
    // back doesn't run OnCreate again.
    obj->SetActive(false);
    Frames(1);
    obj->SetActive(true);
    engine::Destroy(*obj);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "a.enable"}));
    calls.clear();
    Frames(1);
    // Going at the end of the frame: it is skipped by that frame's updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(SceneTest, DesignerFieldsAreSetBeforeCreate) {
    std::string seen;
    struct Reader : engine::Component {
        ZINTRA_COMPONENT(Reader)
        std::string value;
        // OnCreate writes through this pointer, which would still be null if the hook ran inside
        // AddComponent.
        std::string* out = nullptr;
        void OnCreate() override { *out = value; }
    };
    Build([&](Scene& s) {
        auto& r = s.CreateObject("r").AddComponent<Reader>();
        r.value = "from the scene";
        r.out = &seen;
    });
    EXPECT_EQ(seen, "from the scene");
}

TEST_F(SceneTest, RefReadsEmptyOnlyAfterTheFrameOfDestruction) {
    Ref<Recorder> ref;
    Ref<SceneObject> objRef;
    SceneObject* obj = nullptr;
    Build([&](Scene& s) {
        obj = &s.CreateObject("thing");
        ref = &obj->AddComponent<Recorder>();
        objRef = obj;
    });
    Frames(1);
    engine::Destroy(*obj);
    EXPECT_TRUE(ref);  // still readable for the rest of this frame
    EXPECT_TRUE(objRef->isDestroying());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(SceneTest, TemplateCopiesPointAtTheirOwnParts) {
    SceneObject* tmpl = nullptr;
    SceneObject* outside = nullptr;
    Build([&](Scene& s) {
        outside = &s.CreateObject("outside");
        tmpl = &s.CreateTemplate("ball");
        tmpl->tag = "Ball";
        tmpl->transform().localScale = {2, 2, 1};
        auto& link = tmpl->AddComponent<Linker>();
        SceneObject& child = s.CreateObject("trail", &tmpl->transform());
        child.transform().localPosition = {0, -1, 0};
        auto& rec = child.AddComponent<Recorder>();
        rec.label = "child";
        rec.number = 7;
        link.child = &child;
        link.childRecorder = &rec;
        link.outside = outside;
        // The list mixes a part of the tree with an outside object, so the copy must decide for
        // each element and not for the list as a whole.
        link.list = {&child, outside};
    });
    // A template never comes to life.
    EXPECT_TRUE(calls.empty());

    SceneObject& copy = scene->Instantiate(*tmpl, {3, 4, 0}, 90);
    auto* link = copy.GetComponent<Linker>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->child);
    EXPECT_NE(link->child.get(), tmpl->GetComponent<Linker>()->child.get());
    EXPECT_EQ(&link->child->transform().parent()->object(), &copy);
    EXPECT_EQ(link->childRecorder.get(), link->child->GetComponent<Recorder>());
    EXPECT_EQ(link->childRecorder->number, 7);
    EXPECT_EQ(link->outside.get(), outside);
    EXPECT_EQ(link->list[0].get(), link->child.get());
    EXPECT_EQ(link->list[1].get(), outside);
    EXPECT_EQ(copy.tag, "Ball");
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_EQ(copy.transform().position(), (Vector{3, 4, 0}));
    // The child sits one local unit below, scaled by 2 and turned by 90 degrees.
    Vector childPos = link->child->transform().position();
    // Local (0, -1) scaled by 2 is (0, -2), turned by 90 degrees it is (2, 0), and the copy's
    // place (3, 4) makes it (5, 4). The tolerance absorbs rounding in the rotation.
    EXPECT_NEAR(childPos.x, 5, 1e-5);
    EXPECT_NEAR(childPos.y, 4, 1e-5);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.create", "child.enable"}));
}

TEST_F(SceneTest, DelayedDestructionFollowsScaledTime) {
    SceneObject* obj = nullptr;
    Build([&](Scene& s) { obj = &s.CreateObject("effect"); });
    Ref<SceneObject> ref = obj;
    engine::Time::timeScale = 0.5f;
    engine::Destroy(*obj, 3);
    // Seconds counts game time: at half speed 2.9 s takes 5.8 s of real time, and with the 0.11 s
    // below the real clock reads about 6.02, inside the tolerance of 0.05.
    Seconds(2.9);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(ref->isDestroying());
    Seconds(0.11);
    EXPECT_FALSE(ref);
    // 3 seconds of game time took 6 seconds of real time.
    EXPECT_NEAR(engine::Time::unscaledTime, 6.0, 0.05);
}

TEST_F(SceneTest, ReloadKeepsPersistentObjectsAndRebuildsTheRest) {
    int builds = 0;
    Build([&](Scene& s) {
        ++builds;
        s.CreateObject("level").AddComponent<Recorder>().label = "level";
        // Reload runs the callback again, so without this condition a second "music" would join
        // the one that was kept.
        if (builds == 1) {
            SceneObject& music = s.CreateObject("music");
            music.AddComponent<Recorder>().label = "music";
            s.KeepAcrossReload(music);
        }
    });
    Ref<SceneObject> level = scene->Find("level");
    Ref<SceneObject> music = scene->Find("music");
    Frames(1);
    calls.clear();
    scene->Reload();
    EXPECT_TRUE(level);  // not before the end of the frame
    Frames(1);
    EXPECT_EQ(builds, 2);
    // The reference follows the object and not its name: it empties although the rebuilt scene has
    // a new "level".
    EXPECT_FALSE(level);
    EXPECT_TRUE(music);
    EXPECT_NE(scene->Find("level"), nullptr);
    // Both objects finish the frame's updates first. Then the old level goes before the new one is
    // created, and music gets no hooks from the reload. The new level's OnFirstFrame has to wait
    // for a later frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"level.update", "music.update", "level.late",
                                               "music.late", "level.disable", "level.destroy",
                                               "level.create", "level.enable"}));
}

TEST_F(SceneTest, DeactivatingAParentStopsItsChildren) {
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
    Build([&](Scene& s) {
        parent = &s.CreateObject("parent");
        child = &s.CreateObject("child", &parent->transform());
        child->AddComponent<Recorder>().label = "c";
    });
    Frames(1);
    calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched, which is how it comes back when the parent is switched
    // on.
    EXPECT_TRUE(child->activeSelf());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.disable"}));
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(SceneTest, ChildrenFollowTheirParentInTheWorld) {
    SceneObject* row = nullptr;
    SceneObject* brick = nullptr;
    Build([&](Scene& s) {
        row = &s.CreateObject("Row");
        row->transform().localPosition = {-2.4f, 3, 0};
        brick = &s.CreateObject("brick");
        brick->transform().localPosition = {1, 1, 0};
        brick->transform().localScale = {0.5f, 0.5f, 1};
        brick->transform().SetParent(&row->transform());
    });
    // Re-parenting keeps the world placement.
    EXPECT_NEAR(brick->transform().position().x, 1, 1e-5);
    // World 1 minus the row's -2.4 gives 3.4; the vertical part becomes 1 - 3 = -2.
    EXPECT_NEAR(brick->transform().localPosition.x, 3.4f, 1e-5);
    brick->transform().localPosition = {0.8f, 0, 0};
    row->transform().position({-2.4f, 2.2f, 0});
    EXPECT_NEAR(brick->transform().position().x, -1.6f, 1e-5);
    EXPECT_NEAR(brick->transform().position().y, 2.2f, 1e-5);
    EXPECT_EQ(brick->transform().lossyScale(), (Vector{0.5f, 0.5f, 1}));
}

}  // namespace

namespace {

// Thousands of bursts wait out their seconds in one queue: each goes when its own time is up,
// and those due in the same frame go in the order Destroy was called, whatever their delays.
TEST_F(SceneTest, TimedDestructionsGoWhenDueAndInCallOrder) {
    std::vector<SceneObject*> made;
    Build([&](Scene& s) {
        for (int i = 0; i < 4; ++i) {
            SceneObject& o = s.CreateObject("o" + std::to_string(i));
            o.AddComponent<Recorder>().label = std::to_string(i);
            made.push_back(&o);
        }
    });
    Frames(1);
    calls.clear();
    // Due together at t+0.5 although asked with different delays at different moments.
    engine::Destroy(*made[2], 0.5f);
    Seconds(0.25);
    // At t+0.25 another 0.25 s gives the same due time as object 2's 0.5 s. Object 3, asked for
    // between the two, must not hold up object 1.
    engine::Destroy(*made[0], 0.25f);
    engine::Destroy(*made[3], 2.f);
    engine::Destroy(*made[1], 0.25f);
    std::vector<SceneObject*> bursts;
    for (int i = 0; i < 2000; ++i) {
        SceneObject& b = scene->CreateObject("burst");
        // Delays run from 0.02 to 1.97 s in steps of 0.05, with 50 bursts on each of the 40
        // values.
        engine::Destroy(b, 0.02f + 0.05f * static_cast<float>(i % 40));
        bursts.push_back(&b);
    }
    Seconds(0.3);
    // Bursts carry no Recorder, so they leave no lines here.
    auto destroyed = [] {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.ends_with(".destroy")) out.push_back(c);
        return out;
    };
    EXPECT_EQ(destroyed(), (std::vector<std::string>{"2.destroy", "0.destroy", "1.destroy"}));
    // Six delays, 0.02 to 0.27, times 50 bursts are 300 gone; the 1 is object 3, so 1701 remain.
    EXPECT_EQ(scene->objectCount(), 1u + 2000 - 50 * 6);  // delays up to 0.27 s are over
    Seconds(2);
    EXPECT_EQ(destroyed().back(), "3.destroy");
    EXPECT_EQ(scene->objectCount(), 0u);
}

// Children removed in any number and order: the rest keep their order, and removing one more
// after the list closed its holes still takes the right one.
TEST_F(SceneTest, ManyChildrenComeAndGoAndTheRestKeepTheirOrder) {
    SceneObject* parent = nullptr;
    Build([&](Scene& s) { parent = &s.CreateObject("parent"); });
    // Entries of destroyed children go empty, so the loops below touch only indexes that are still
    // alive.
    std::vector<Ref<SceneObject>> kids;
    for (int i = 0; i < 100; ++i)
        kids.push_back(&scene->CreateObject(std::to_string(i), &parent->transform()));
    // Children are held as handles, which the registry turns back into objects. Joining the names
    // in list order lets one comparison cover both order and count.
    auto names = [&] {
        std::string out;
        for (engine::Handle h : parent->transform().children())
            out += engine::Registry::objects().Get(h)->name + ",";
        return out;
    };
    for (int i = 0; i < 100; ++i)
        if (i % 3 != 0) engine::Destroy(*kids[i]);
    Frames(1);
    std::string expected;
    for (int i = 0; i < 100; i += 3) expected += std::to_string(i) + ",";
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(parent->transform().children().size(), 34u);
    EXPECT_EQ(engine::Registry::objects().Get(parent->transform().children()[1])->name, "3");
    // One child leaves by re-parenting and one by destruction, at opposite ends of the list: 34 -
    // 2 = 32.
    kids[99]->transform().SetParent(nullptr);
    engine::Destroy(*kids[0]);
    Frames(1);
    EXPECT_EQ(parent->transform().children().size(), 32u);
    EXPECT_EQ(engine::Registry::objects().Get(parent->transform().children().at(0))->name, "3");
    EXPECT_EQ(kids[99]->transform().parent(), nullptr);
    // Stops before 99, which is no longer a child here but still lives on its own.
    for (int i = 3; i < 99; i += 3) engine::Destroy(*kids[i]);
    Frames(1);
    EXPECT_TRUE(parent->transform().children().empty());
}

}  // namespace
