// The desktop's dialogs: each way of answering runs exactly one callback on the frame loop, the
// game holds still behind an open dialog, and the rate-us dialog opens the store page.
#include <gtest/gtest.h>

#include "platform/dialogs/MessageDialog.h"
#include "platform/dialogs/RateDialog.h"
#include "platform/store/FakeStore.h"
#include "support/DialogDriver.h"

namespace {

using engine::Key;
using platform::dialogs::MessageDialog;
using platform::dialogs::RateDialog;
using testing_support::DialogDriver;

// Answers dialogs with scripted keys and clicks over a running scene and checks which callbacks
// ran. The driver turns an answer into frames of the scene, the open dialog takes the input, and
// its callback adds a word to the fixture's answers. Comparing that list whole shows a missing,
// extra or misordered callback. A component in the scene counts its updates and the presses it
// sees, which tells whether the game moved behind a dialog.
struct Ticker : engine::Component {
    ZINTRA_COMPONENT(Ticker)
    int updates = 0;
    // Grows by at most one a frame: the || gives 0 or 1 even when a pointer press and Escape come
    // together.
    int pressesSeen = 0;
    void Update() override {
        ++updates;
        pressesSeen += engine::Input::pointerDown() || engine::Input::GetKeyDown(Key::Escape);
    }
};

class DialogScreenTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        Build(
            [this](engine::Scene& s) { ticker = &s.CreateObject("Game").AddComponent<Ticker>(); });
        Frames(1);
    }
    void TearDown() override {
        // Must come before the base class takes the scene down, since closing runs frames and may
        // still call back into answers.
        driver.CloseAll();
        SceneFixtureOn::TearDown();
    }
    MessageDialog ThreeButtons() {
        MessageDialog dialog("Title",
                             "A message long enough to be wrapped over more than one line");
        // The lambdas copy the pointer, not the text; it points at a string literal, so it stays
        // valid after the loop.
        for (const char* label : {"A", "B", "C"})
            dialog.AddButton(label, [this, label] { answers.push_back(label); });
        dialog.SetDismissCallback([this] { answers.push_back("dismissed"); });
        return dialog;
    }

    // The driver runs one frame per input step: a key press takes one, a click two, down and then
    // up.
    DialogDriver driver{backend, [this] { Frames(1); }};
    Ticker* ticker = nullptr;
    std::vector<std::string> answers;
};

TEST_F(DialogScreenTest, EachAnswerRunsOneCallbackAndClosesTheDialog) {
    struct Case {
        const char* name;
        int width, height;  // a window, a large fullscreen, a wide one
        std::function<void(DialogDriver&)> answer;
        const char* expected;
    };
    const Case cases[] = {
        {"Enter chooses the default", 540, 960, [](auto& d) { d.PressKey(Key::Enter); }, "A"},
        {"Escape dismisses", 540, 960, [](auto& d) { d.PressKey(Key::Escape); }, "dismissed"},
        {"a click on a button", 540, 960, [](auto& d) { d.ClickButton(2); }, "C"},
        {"a click outside dismisses", 540, 960, [](auto& d) { d.Click(10, 10); }, "dismissed"},
        {"a button in fullscreen", 1080, 1920, [](auto& d) { d.ClickButton(1); }, "B"},
        {"a button on a wide screen", 1600, 900, [](auto& d) { d.ClickButton(1); }, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // The size goes both into the frames' input and into the layout ButtonCentre uses, so a
        // click lands where the button is for that window.
        driver.width = c.width;
        driver.height = c.height;
        MessageDialog dialog = ThreeButtons();
        dialog.Show();
        EXPECT_TRUE(dialog.showing());
        c.answer(driver);
        EXPECT_EQ(answers, std::vector<std::string>{c.expected});
        EXPECT_FALSE(dialog.showing());
        // Nothing more comes of later input.
        driver.PressKey(Key::Enter);
        driver.PressKey(Key::Escape);
        EXPECT_EQ(answers.size(), 1u);
    }
}

// Press and release must agree: none of these three clicks, each ending somewhere other than it
// began, may run a callback or close the dialog.
TEST_F(DialogScreenTest, APressIsAnAnswerOnlyWhereItBeganAndEnded) {
    MessageDialog dialog = ThreeButtons();
    dialog.Show();
    auto [ax, ay] = driver.ButtonCentre(0);
    auto [cx, cy] = driver.ButtonCentre(2);
    driver.ClickFrom(ax, ay, cx, cy);  // slid from one button to another
    driver.ClickFrom(ax, ay, 10, 10);  // slid off the panel
    driver.ClickFrom(10, 10, ax, ay);  // began outside
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(dialog.showing());
}

TEST_F(DialogScreenTest, TheGameHoldsStillAndSeesNoInputWhileADialogIsOpen) {
    Frames(2);
    int updates = ticker->updates;
    double time = engine::Time::time;
    MessageDialog dialog = ThreeButtons();
    dialog.Show();
    Frames(30);
    // A click takes two frames, so the checks below cover 30 + 2 = 32 frames without an update,
    // the closing one included.
    driver.Click(10, 10);
    EXPECT_EQ(ticker->updates, updates);
    EXPECT_EQ(engine::Time::time, time);
    Frames(1);
    EXPECT_EQ(ticker->updates, updates + 1);
    EXPECT_EQ(ticker->pressesSeen, 0);  // the closing click stayed the dialog's
}

// The first dialog's answer shows the second from inside its callback, so the second must be on
// top once that key's frame is over.
TEST_F(DialogScreenTest, ADialogShownTwiceIsDisplayedOnceAndOneOpenedByAnAnswerComesNext) {
    MessageDialog first("First", "");
    MessageDialog second("Second", "");
    first.AddButton("Next", [&] { second.Show(); });
    second.AddButton("OK", [this] { answers.push_back("second"); });
    first.Show();
    first.Show();
    driver.PressKey(Key::Enter);
    ASSERT_TRUE(DialogDriver::open());
    EXPECT_EQ(DialogDriver::open()->title, "Second");
    driver.PressKey(Key::Enter);
    EXPECT_EQ(answers, std::vector<std::string>{"second"});
    // A second copy of the first dialog, left behind by its extra Show, would still be open here.
    EXPECT_FALSE(DialogDriver::open());
}

TEST_F(DialogScreenTest, RateOpensTheStorePageThenRunsTheLatestRateCallback) {
    platform::ScopedFakeStore store;
    RateDialog dialog("Rate us", "Enjoying the game?", "Rate", "No, thanks", "Later");
    dialog.SetStorePageUrl("https://store.example/zintra");
    dialog.SetRateCallback([this] { answers.push_back("first rate"); });
    // Replaces the callback set above. It counts the opened pages when it runs, so "rate after 1
    // page" proves the page came first; the other order would give 0.
    dialog.SetRateCallback([this, &store] {
        answers.push_back("rate after " + std::to_string(store.fake.opened.size()) + " page");
    });
    dialog.SetLaterCallback([this] { answers.push_back("later"); });
    dialog.SetDeclineCallback([this] { answers.push_back("decline"); });
    dialog.SetDismissCallback([this] { answers.push_back("dismissed"); });
    dialog.Show();
    ASSERT_EQ(DialogDriver::open()->buttons.size(), 3u);
    driver.PressKey(Key::Enter);  // rate is the default
    EXPECT_EQ(store.fake.opened, std::vector<std::string>{"https://store.example/zintra"});
    // Button 1 answers later and button 2 decline, though the constructor is given their texts the
    // other way round.
    for (size_t button : {1u, 2u}) {
        dialog.Show();
        driver.ClickButton(button);
    }
    dialog.Show();
    driver.PressKey(Key::Escape);
    EXPECT_EQ(answers,
              (std::vector<std::string>{"rate after 1 page", "later", "decline", "dismissed"}));
    // Four showings, one page: later, decline and dismissing leave the store alone.
    EXPECT_EQ(store.fake.opened.size(), 1u);
}

// A failed opening still runs the rate callback, and it also leaves a message dialog open, which
// takes an Enter of its own to close.
TEST_F(DialogScreenTest, RateSaysSoWhenTheStorePageCannotBeOpened) {
    platform::ScopedFakeStore store;
    store.fake.succeed = false;
    RateDialog dialog("Rate us", "Enjoying the game?", "Rate", "No, thanks", "Later");
    dialog.SetStorePageUrl("https://store.example/zintra");
    dialog.SetRateCallback([this] { answers.push_back("rate"); });
    dialog.Show();
    driver.PressKey(Key::Enter);
    EXPECT_EQ(answers, std::vector<std::string>{"rate"});
    ASSERT_TRUE(DialogDriver::open());
    EXPECT_EQ(DialogDriver::open()->message, "The store page could not be opened");
    driver.PressKey(Key::Enter);
    EXPECT_FALSE(DialogDriver::open());
    // A page that opens says nothing more.
    store.fake.succeed = true;
    dialog.Show();
    driver.PressKey(Key::Enter);
    EXPECT_FALSE(DialogDriver::open());
}

}  // namespace
