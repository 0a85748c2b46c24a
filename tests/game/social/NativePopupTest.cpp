// The game's dialog wrappers: the one-call message box and its two log lines, and listeners
// that keep one callback each.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/core/Util.h"
#include "game/social/ZintraNativePopup.h"
#include "game/social/ZintraNativeRatePopup.h"
#include "platform/store/FakeStore.h"
#include "support/DialogDriver.h"

namespace {

using engine::Key;
using testing_support::DialogDriver;

// Each test shows a dialog through one of the game's wrappers over an empty scene, answers it with
// a click or a key through the driver, and then compares what was logged or what the callbacks
// added to `answers`. Showing does not wait for the answer, which arrives only in the frames the
// driver runs.
class NativePopupTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        Build([](engine::Scene&) {});
    }
    // The open dialog is reached through a static call, so one left by a failed test would be
    // found by the next. It is closed while frames can still run.
    void TearDown() override {
        driver.CloseAll();
        SceneFixtureOn::TearDown();
    }
    DialogDriver driver{backend, [this] { Frames(1); }};
    std::vector<std::string> answers;
};

TEST_F(NativePopupTest, ShowPopUpHasOneOkButtonAndOnlyLogsTheAnswer) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> answer;
        const char* line;
    };
    const Case cases[] = {
        {"OK pressed", [](auto& d) { d.ClickButton(0); }, "ok pressed"},
        {"Enter", [](auto& d) { d.PressKey(Key::Enter); }, "ok pressed"},
        {"closed without a choice", [](auto& d) { d.PressKey(Key::Escape); }, "dismiss listener"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the single expected line cannot come from the case
        // before.
        engine::Log::Capture log;
        Util::ShowPopUp("Zintra Bricks", "");
        const auto* dialog = DialogDriver::open();
        ASSERT_TRUE(dialog);  // still up after the wrapper went out of scope
        EXPECT_EQ(dialog->title, "Zintra Bricks");
        EXPECT_EQ(dialog->message, "");
        ASSERT_EQ(dialog->buttons.size(), 1u);
        EXPECT_EQ(dialog->buttons[0].label, "OK");
        c.answer(driver);
        // Exactly one line: a press does not also report a dismissal, nor the other way round.
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
        EXPECT_FALSE(DialogDriver::open());
    }
}

TEST_F(NativePopupTest, AMessageBoxKeepsItsLastDismissListenerAndEveryAction) {
    ZintraNativePopup popup("Title", "Message");
    popup.AddAction("One", [this] { answers.push_back("one"); });
    popup.AddAction("Two", [this] { answers.push_back("two"); });
    popup.AddDismissListener([this] { answers.push_back("first dismiss"); });
    popup.AddDismissListener([this] { answers.push_back("second dismiss"); });
    popup.Show();
    ASSERT_EQ(DialogDriver::open()->buttons.size(), 2u);
    // Buttons are numbered in the order their actions were added, so 1 is "Two".
    driver.ClickButton(1);
    // The same popup is shown again and keeps its listeners. Each round adds one answer, so the
    // button press did not call the dismiss listener as well.
    popup.Show();
    driver.PressKey(Key::Escape);
    EXPECT_EQ(answers, (std::vector<std::string>{"two", "second dismiss"}));
}

TEST_F(NativePopupTest, ARateListenerSetTwiceKeepsOnlyTheSecond) {
    platform::ScopedFakeStore store;
    ZintraNativeRatePopup popup("Rate us", "Like it?", "Rate", "No", "Later");
    popup.SetAppleId("12345");
    popup.SetAndroidAppUrl("https://store.example/zintra");
    popup.AddRateUsListener([this] { answers.push_back("rate 1"); });
    popup.AddRateUsListener([this] { answers.push_back("rate 2"); });
    popup.AddRemindListener([this] { answers.push_back("remind 1"); });
    popup.AddRemindListener([this] { answers.push_back("remind 2"); });
    popup.AddDeclineListener([this] { answers.push_back("decline"); });
    popup.AddDismissListener([this] { answers.push_back("dismiss"); });
    popup.Show();
    popup.Show();  // once per Show: still the one dialog
    // Enter gives the rate answer. Had the second Show stacked another dialog, one would still be
    // open after this.
    driver.PressKey(Key::Enter);
    EXPECT_FALSE(DialogDriver::open());
    popup.Show();
    // Button 1 calls the remind listener; the decline and dismiss listeners stay silent
    // throughout.
    driver.ClickButton(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"rate 2", "remind 2"}));
    // Only the rate answer opens a page, here the Android address; reminding adds none.
    EXPECT_EQ(store.fake.opened, std::vector<std::string>{"https://store.example/zintra"});
    EXPECT_EQ(popup.popUp.appleId(), "12345");
}

}  // namespace
