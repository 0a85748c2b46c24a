// A click is a press and a release inside the button while it is pressable and active; the
// press shows while held over it, and the pointer queries tell the game which taps were taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/UI.h"

namespace {

using engine::Button;
using engine::UI;
using engine::Vector;
using ui_test::AddCanvas;
using ui_test::AddElement;
using Step = ui_test::PointerStep;

// The button fills screen x 220..320, y 455..505 (200 × 100 canvas units at the centre).
constexpr Vector kInside{270, 480};
// Left of and below the button's area: x 100 is under 220 and y 100 is under 455.
constexpr Vector kOutside{100, 100};

// One log shared by the click listener and TapReader, so a test can check the order of clicks and
// updates as well as their number. It outlives each test and has to be emptied before a new run.
std::vector<std::string> events;

// Records, in its Update, what the UI pass left for the game to read this frame.
class TapReader : public engine::Component {
public:
    ZINTRA_COMPONENT(TapReader)
    void Update() override {
        // The flags are appended in a fixed order, down, over, press, and the tests compare whole
        // strings, so changing the order or the spacing breaks the expectations.
        events.push_back(std::string("update") + (UI::pointerDownOnUI() ? " down-on-ui" : "") +
                         (UI::pointerOverUI() ? " over-ui" : "") +
                         (UI::pressOnUI() ? " press-on-ui" : ""));
    }
};

class ButtonTest : public ui_test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        events.clear();
    }
    // Builds a canvas with one centred button and a reader outside that canvas, so the reader goes
    // on logging updates when the canvas is switched off. Each call points `button` at the newly
    // built one.
    void BuildButton() {
        Build([this](engine::Scene& s) {
            auto& canvas = AddCanvas(s, "Canvas");
            auto& rect = AddElement(s, canvas.object(), "Play");
            // Gives the button something to draw, which the pressed-look test measures. Clicks do
            // not need it: the overlapping buttons further down have no image.
            rect.object().AddComponent<engine::UIImage>();
            button = &rect.object().AddComponent<Button>();
            button->AddListener([] { events.push_back("click"); });
            s.CreateObject("Reader").AddComponent<TapReader>();
        });
    }
    // Counts only entries that equal "click" exactly, so the reader's "update..." lines do not
    // matter.
    int Clicks() const {
        return static_cast<int>(std::count(events.begin(), events.end(), "click"));
    }

    Button* button = nullptr;
};

// One pointer step per frame; `change` runs before the frame of the same index.
struct ClickCase {
    const char* name;
    std::vector<Step> steps;
    // May be shorter than `steps`, and a nullptr entry leaves that frame alone: {nullptr,
    // Unpressable, Pressable} first acts before the second frame.
    std::vector<std::function<void(Button&)>> change;
    int clicks;
};

void Unpressable(Button& b) {
    b.pressable = false;
}
void Pressable(Button& b) {
    b.pressable = true;
}

// The button must qualify from the press through to the release. Made pressable only for the
// release, it gives 0 clicks, and so does a lapse in between that is undone in time.
TEST_F(ButtonTest, ClicksOnlyOnPressAndReleaseInsideWhilePressableAndActive) {
    const std::vector<ClickCase> cases = {
        {"press and release inside", {{Step::Down, kInside}, {Step::Up, kInside}}, {}, 1},
        {"a tap within one frame", {{Step::Tap, kInside}}, {}, 1},
        {"held for a while, wandering inside",
         {{Step::Down, kInside}, {Step::Held, {225, 460}}, {Step::Up, {315, 500}}},
         {},
         1},
        {"press outside, release inside", {{Step::Down, kOutside}, {Step::Up, kInside}}, {}, 0},
        {"press inside, release outside", {{Step::Down, kInside}, {Step::Up, kOutside}}, {}, 0},
        {"dragged out and back in before the release",
         {{Step::Down, kInside}, {Step::Held, kOutside}, {Step::Up, kInside}},
         {},
         1},
        {"not pressable", {{Step::Down, kInside}, {Step::Up, kInside}}, {Unpressable}, 0},
        {"made pressable after the press",
         {{Step::Down, kInside}, {Step::Up, kInside}},
         {Unpressable, Pressable},
         0},
        {"made unpressable while held, pressable again before the release",
         {{Step::Down, kInside}, {Step::Held, kInside}, {Step::Up, kInside}},
         {nullptr, Unpressable, Pressable},
         0},
        {"object deactivated while held",
         {{Step::Down, kInside}, {Step::Held, kInside}, {Step::Up, kInside}},
         {nullptr, [](Button& b) { b.object().SetActive(false); },
          [](Button& b) { b.object().SetActive(true); }},
         0},
        {"inactive object",
         {{Step::Down, kInside}, {Step::Up, kInside}},
         {[](Button& b) { b.object().SetActive(false); }},
         0},
        {"canvas deactivated while held",
         {{Step::Down, kInside}, {Step::Up, kInside}},
         {nullptr, [](Button& b) { b.object().scene().Find("Canvas")->SetActive(false); }},
         0},
        {"button switched off while held",
         {{Step::Down, kInside}, {Step::Up, kInside}},
         {nullptr, [](Button& b) { b.enabled(false); }},
         0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        BuildButton();
        backend.steps = c.steps;
        // The backend goes on counting from the last case. Left at 2 after a two-step case, it
        // would feed the next two-step case nothing but a free pointer.
        backend.next = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // The size check allows short lists, and the second check skips nullptr entries, as
            // calling an empty std::function throws.
            if (i < c.change.size() && c.change[i]) c.change[i](*button);
            Frames(1);
        }
        // The steps have run out, so this frame has a free pointer; a click arriving late would
        // still be counted.
        Frames(1);
        EXPECT_EQ(Clicks(), c.clicks);
        // Holds for every case, including those where the button, its object or its canvas was
        // switched off in mid-press.
        EXPECT_FALSE(button->held());
        EXPECT_FALSE(button->pressed());
    }
}

TEST_F(ButtonTest, ClickListenersRunBeforeTheFramesUpdatesAndSeeTheTapTaken) {
    BuildButton();
    // Six frames give seven entries, one update each plus the click, which comes before the fourth
    // frame's update. The press still counts as the button's in the release frame and is gone in
    // the next.
    backend.steps = {{Step::Free, kOutside}, {Step::Down, kInside}, {Step::Held, kOutside},
                     {Step::Up, kInside},    {Step::Free, kInside}, {Step::Tap, kOutside}};
    Frames(6);
    const std::vector<std::string> expected = {
        "update",
        "update down-on-ui over-ui press-on-ui",
        "update press-on-ui",  // dragged off: no longer over, but the press is the button's
        "click",
        "update over-ui press-on-ui",
        "update over-ui",
        "update",  // a tap on the field is the game's
    };
    EXPECT_EQ(events, expected);
}

TEST_F(ButtonTest, ATapOnAnUnpressableButtonIsStillTakenFromTheGame) {
    BuildButton();
    button->pressable = false;
    // A tap reports down and up in the same poll with held false, yet the press is still seen as
    // being on the UI.
    backend.steps = {{Step::Tap, kInside}};
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"update down-on-ui over-ui press-on-ui"});
}

TEST_F(ButtonTest, OnlyTheTopmostOfOverlappingButtonsTakesThePress) {
    std::vector<std::string> clicked;
    Build([&](engine::Scene& s) {
        auto& high = AddCanvas(s, "High", 0.5f, 1);  // made first, drawn over the other
        auto& low = AddCanvas(s, "Low", 0.5f, 0);
        // All three buttons get the default size at their parent's centre, so they cover the same
        // area and only the drawing order decides between them.
        auto add = [&](engine::Canvas& canvas, const char* name) {
            auto& b = AddElement(s, canvas.object(), name).object().AddComponent<Button>();
            b.AddListener([&clicked, name] { clicked.push_back(name); });
            return &b;
        };
        add(low, "under");
        add(high, "over");
        add(high, "child")->object().transform().SetParent(&s.Find("over")->transform(), false);
    });
    backend.steps = {{Step::Tap, kInside}};
    Frames(1);
    EXPECT_EQ(clicked, std::vector<std::string>{"child"});  // children draw over their parent
    // With the child gone the tap falls to its parent "over", not to "under", whose canvas has the
    // lower sortingOrder.
    scene->Find("child")->SetActive(false);
    backend.steps = {{Step::Tap, kInside}};
    backend.next = 0;
    Frames(1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"child", "over"}));
}

TEST_F(ButtonTest, HeldDownOverItTheButtonLooksPressed) {
    BuildButton();
    backend.steps = {
        {Step::Down, kInside}, {Step::Held, kOutside}, {Step::Held, kInside}, {Step::Up, kInside}};
    // The backend makes a new painter for each frame, so both lambdas read the latest frame only.
    // Batch 0 is the button's image, the only thing drawn in this scene.
    auto box = [&] { return render_test::BoxOf(backend.painter.batches.at(0).vertices); };
    auto colour = [&] { return backend.painter.batches.at(0).vertices.at(0).colour; };

    Frames(1);
    EXPECT_TRUE(button->pressed());
    EXPECT_FLOAT_EQ(box().maxX - box().minX, 95);  // 100 pixels at 0.95
    EXPECT_FLOAT_EQ(box().maxY - box().minY, 47.5f);
    EXPECT_FLOAT_EQ(colour().r, 0.8f);

    Frames(1);  // off the button: looks normal, still held
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(button->held());
    EXPECT_FLOAT_EQ(box().maxX - box().minX, 100);
    EXPECT_FLOAT_EQ(colour().r, 1);

    // Coming back over the button restores the pressed look without a new press.
    Frames(1);
    EXPECT_TRUE(button->pressed());
    EXPECT_FLOAT_EQ(colour().r, 0.8f);
    Frames(1);  // released: clicked, and back to normal in the same frame's drawing
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(button->pressed());
    EXPECT_FLOAT_EQ(box().maxX - box().minX, 100);
    EXPECT_FLOAT_EQ(colour().r, 1);
}

TEST_F(ButtonTest, AListenerMayHideItsOwnScreen) {
    BuildButton();
    // Switches off the canvas that holds the button while that button's click is still being
    // handled.
    button->AddListener([this] { scene->Find("Canvas")->SetActive(false); });
    backend.steps = {{Step::Tap, kInside}, {Step::Tap, kInside}};
    Frames(2);
    EXPECT_EQ(Clicks(), 1);
    // Only the second frame's calls are left here: the clear, and no batch for the button's image.
    EXPECT_EQ(backend.painter.calls, "C");  // the screen is gone
}

}  // namespace
