// Animated screens: the canvas starts every element's entry chain when shown, locks its
// buttons and plays the exits before it hides; each chain runs its effects one after another.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "game/uianim/EffectPlst.h"
#include "game/uianim/MenuCan.h"
#include "game/uianim/ZoomExpand.h"
#include "support/SceneFixture.h"

namespace {

// Notes the first frame in which each watched effect was executing.
struct StartWatch : Component {
    ZINTRA_COMPONENT(StartWatch)
    std::vector<Ref<MenuEffects>> effects;
    std::vector<int> startedAt;
    void LateUpdate() override {
        startedAt.resize(effects.size(), 0);
        for (size_t i = 0; i < effects.size(); ++i)
            if (!startedAt[i] && effects[i] && effects[i]->isExecuting())
                startedAt[i] = int(engine::Time::frameCount);
    }
};

class CanvasTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        backend.frameSeconds_ = 0.25;
    }

    SceneObject& Element(engine::Scene& s, const char* name, SceneObject& parent, float delay) {
        SceneObject& o = s.CreateObject(name, &parent.transform());
        o.AddComponent<engine::UIRect>();
        o.AddComponent<engine::UIImage>().alpha = 0.8f;
        o.AddComponent<MenuItems>().secondsToWaitToStart = delay;
        return o;
    }
    ZoomExpand& Zoom(SceneObject& o) {
        auto& zoom = o.AddComponent<ZoomExpand>();
        zoom.enlargmentVelocity = 4;
        zoom.maxDilatationOffset = 0.1f;
        return zoom;
    }

    // A screen of: A (delay 0: zoom; no exit effects) with a child A1 (no effects), B (delay
    // 0.5: a plain 0.5 s step, then a zoom; a pulse on exit), a button, and an element that is
    // hidden when the screen is made.
    void BuildScreen(float secondsBeforeDeactivating) {
        Build([&](engine::Scene& s) {
            screen = &s.CreateObject("Screen");
            screen->AddComponent<engine::Canvas>();
            canvas = &screen->AddComponent<MenuCan>();
            canvas->secondsToWaitBeforeDeactivating = secondsBeforeDeactivating;

            SceneObject& a = Element(s, "A", *screen, 0);
            a.GetComponent<MenuItems>()->spawnEffects = {&Zoom(a)};
            Element(s, "A1", a, 0);

            SceneObject& b = Element(s, "B", *screen, 0.5f);
            auto& plain = b.AddComponent<MenuEffects>();
            plain.secondsToWaitToStart = 0.5f;
            auto& pulse = b.AddComponent<EffectPlst>();
            pulse.enlargmentVelocity = 1;
            pulse.maxDilatationOffset = 0.2f;
            b.GetComponent<MenuItems>()->spawnEffects = {&plain, &Zoom(b)};
            b.GetComponent<MenuItems>()->disappearEffects = {&pulse};

            SceneObject& buttonObject = s.CreateObject("Button", &screen->transform());
            buttonObject.AddComponent<engine::UIRect>();
            button = &buttonObject.AddComponent<engine::Button>();
            button->pressable = false;

            late = &Element(s, "Late", *screen, 0);
            late->GetComponent<MenuItems>()->spawnEffects = {&Zoom(*late)};
            late->SetActive(false);

            watch = &s.CreateObject("Watch").AddComponent<StartWatch>();
            watch->effects = {a.GetComponent<ZoomExpand>(), b.GetComponent<ZoomExpand>(),
                              late->GetComponent<ZoomExpand>()};
        });
        a = screen->transform().children().empty() ? nullptr : Find("A");
        b = Find("B");
    }
    SceneObject* Find(const char* name) { return scene->Find(name); }
    MenuItems& Item(SceneObject* o) { return *o->GetComponent<MenuItems>(); }
    engine::UIImage& Image(SceneObject* o) { return *o->GetComponent<engine::UIImage>(); }

    SceneObject* screen = nullptr;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    SceneObject* late = nullptr;
    MenuCan* canvas = nullptr;
    engine::Button* button = nullptr;
    StartWatch* watch = nullptr;
};

TEST_F(CanvasTest, CollectsTheElementsOnceDepthFirstLeavingHiddenOnesOut) {
    BuildScreen(0);
    std::vector<MenuItems*> elements;
    for (auto& e : canvas->guiElements) elements.push_back(e.get());
    EXPECT_EQ(elements, (std::vector<MenuItems*>{&Item(a), &Item(Find("A1")), &Item(b)}));

    late->SetActive(true);
    screen->SetActive(false);
    screen->SetActive(true);
    Frames(8);
    EXPECT_EQ(canvas->guiElements.size(), 3u);
    EXPECT_EQ(watch->startedAt[2], 0);  // the late element's zoom never starts
    EXPECT_EQ(late->transform().localScale, Vector::zero());  // enabled, so hidden by its zoom
}

TEST_F(CanvasTest, EntryChainsStartTogetherAndEachWaitsItsDelaysPlusAFrame) {
    BuildScreen(0);
    EXPECT_TRUE(button->pressable);  // pressable before anything has entered
    EXPECT_EQ(a->transform().localScale, Vector::zero());
    Frames(8);
    // A: a wait of 0 lasts until the next frame. B: its own 0.5 s (frame 2), then the plain
    // step's 0.5 s (frame 4) plus one frame.
    EXPECT_EQ(watch->startedAt[0], 1);
    EXPECT_EQ(watch->startedAt[1], 5);
    EXPECT_EQ(a->transform().localScale, Vector(1, 1, 0));  // the zoom is over
}

TEST_F(CanvasTest, ExitLocksButtonsStopsEntriesRunsExitsThenHidesAfterTheWait) {
    BuildScreen(0.5f);
    Frames(5);  // B's zoom has just started
    auto* zoomB = b->GetComponent<ZoomExpand>();
    auto* pulseB = b->GetComponent<EffectPlst>();
    ASSERT_TRUE(zoomB->isExecuting());
    Vector caught = b->transform().localScale;

    canvas->deactivateCanvas();
    EXPECT_FALSE(button->pressable);
    EXPECT_FALSE(zoomB->isExecuting());
    EXPECT_EQ(Image(a).alpha, 0);     // no exit effects: gone at once
    EXPECT_EQ(Image(b).alpha, 0.8f);  // left to its pulse
    EXPECT_TRUE(pulseB->isExecuting());
    Frames(1);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_NE(b->transform().localScale, caught);  // the pulse moves it on
    Frames(1);
    EXPECT_FALSE(screen->activeSelf());  // 0.5 s after the exit began
    EXPECT_FALSE(pulseB->isExecuting());

    // Shown again: every element enters again, visible again.
    screen->SetActive(true);
    EXPECT_TRUE(button->pressable);
    EXPECT_EQ(Image(a).alpha, 0.8f);
    Frames(1);
    EXPECT_TRUE(a->GetComponent<ZoomExpand>()->isExecuting());
}

TEST_F(CanvasTest, NoWaitHidesOnTheNextFrameAndActivatingDoesNotCancelTheExit) {
    BuildScreen(0);
    Frames(2);
    canvas->deactivateCanvas();
    Frames(1);
    EXPECT_FALSE(screen->activeSelf());

    BuildScreen(0.75f);
    Frames(2);
    canvas->deactivateCanvas();
    Frames(1);
    canvas->activateCanvas();  // replays the entry on the active screen
    EXPECT_TRUE(button->pressable);
    EXPECT_FALSE(b->GetComponent<EffectPlst>()->isExecuting());
    Frames(1);
    EXPECT_TRUE(screen->activeSelf());
    Frames(1);
    EXPECT_FALSE(screen->activeSelf());  // the exit's wait ran out all the same
}

TEST_F(CanvasTest, ActivateCanvasShowsAHiddenScreen) {
    BuildScreen(0);
    screen->SetActive(false);
    canvas->activateCanvas();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(button->pressable);
    Frames(1);
    EXPECT_TRUE(a->GetComponent<ZoomExpand>()->isExecuting());
}

}  // namespace
