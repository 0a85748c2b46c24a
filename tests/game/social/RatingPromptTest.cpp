// The rating prompt on the real frame loop: the count in game seconds, stored and resumed, the
// dialog held back while a game is played, the four answers and what they do to the asking.
#include <gtest/gtest.h>

#include "game/session/ZintraGameManger.h"
#include "game/social/GameRatingDialouge.h"
#include "platform/store/FakeStore.h"
#include "support/DialogDriver.h"

namespace {

using State = ZintraGameManger::GameState;
using testing_support::DialogDriver;

constexpr size_t kRate = 0, kLater = 1, kDecline = 2;

class RatingPromptTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        driver.CloseAll();
        SceneFixtureOn::TearDown();
    }
    // A scene with the game's state and the prompt; the save may already hold values.
    void Start(int every) {
        Build([every](engine::Scene& s) {
            s.CreateObject("Game").AddComponent<ZintraGameManger>();
            auto& prompt = s.CreateObject("Prompt").AddComponent<GameRatingDialouge>();
            prompt.showEveryXSeconds = every;
            prompt.androidAppURL = "https://example.com/page";
        });
    }
    static void SetState(State state) { ZintraGameManger::instance->gameState = state; }
    static int Stored() { return engine::Prefs::GetInt("POPUPSECONDS", -1); }
    static std::string Answer() { return engine::Prefs::GetString("RATEPOPUPPREF", "none"); }
    static bool Open() { return DialogDriver::open() != nullptr; }
    // Game seconds, or fewer when a dialog comes up: then no game time passes.
    void Seconds(double seconds) {
        double end = engine::Time::time + seconds - 1e-9;
        for (int i = 0; i < 100000 && engine::Time::time < end && !Open(); ++i) Frames(1);
    }

    platform::ScopedFakeStore store;
    DialogDriver driver{backend, [this] { Frames(1); }};
};

TEST_F(RatingPromptTest, AFreshInstallCountsFromZeroAndAsksOnceTheCountIsComplete) {
    Start(5);
    Seconds(2.01);
    EXPECT_EQ(Stored(), 2);  // every counted second is stored
    EXPECT_FALSE(Open());
    Seconds(3);
    ASSERT_TRUE(Open());
    const auto* dialog = DialogDriver::open();
    EXPECT_EQ(dialog->title, "Do you like the game?");
    EXPECT_EQ(dialog->message, "Rate us, please");
    std::vector<std::string> labels;
    for (const auto& b : dialog->buttons) labels.push_back(b.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Rate Us", "Later", "No, Thanks"}));
    EXPECT_EQ(Stored(), 0);  // the count restarts as the dialog comes up
    EXPECT_EQ(Answer(), "none");
}

TEST_F(RatingPromptTest, ACountResumesFromTheLastStoredSecondAfterARestart) {
    engine::Prefs::SetInt("POPUPSECONDS", 7);
    Start(10);
    Seconds(2.5);
    EXPECT_EQ(Stored(), 9);
    EXPECT_FALSE(Open());
    Seconds(1);
    EXPECT_TRUE(Open());
}

TEST_F(RatingPromptTest, AStoredFinalAnswerNeverAsksAgain) {
    for (const char* answer : {"RATED", "DECLINE"}) {
        SCOPED_TRACE(answer);
        engine::Prefs::Close();
        engine::Prefs::SetString("RATEPOPUPPREF", answer);
        engine::Prefs::SetInt("POPUPSECONDS", 3);
        Start(2);
        Seconds(5);
        EXPECT_FALSE(Open());
        EXPECT_EQ(Stored(), 3);  // not even counted
    }
}

TEST_F(RatingPromptTest, TheDialogWaitsForTheEndOfTheGame) {
    Start(2);
    SetState(State::game);
    Seconds(10);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Stored(), 2);  // complete, and no further counting while it waits
    SetState(State::gameover);
    Frames(1);  // shown at the end of the first frame outside the game
    EXPECT_TRUE(Open());
}

// "Rate Us" opens the store page first. Both final answers let the running count finish, and
// then the routine sees the answer and ends without a dialog.
TEST_F(RatingPromptTest, RateUsAndNoThanksEndTheAskingAfterTheRunningCount) {
    struct Case {
        size_t button;
        const char* stored;
        size_t pagesOpened;
    };
    for (Case c : {Case{kRate, "RATED", 1}, Case{kDecline, "DECLINE", 0}}) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::Close();
        store.fake.opened.clear();
        Start(3);
        Seconds(3.01);
        ASSERT_TRUE(Open());
        driver.ClickButton(c.button);
        EXPECT_FALSE(Open());
        EXPECT_EQ(Answer(), c.stored);
        EXPECT_EQ(store.fake.opened.size(), c.pagesOpened);
        if (c.pagesOpened) {
            EXPECT_EQ(store.fake.opened[0], "https://example.com/page");
        }
        Seconds(2.01);
        EXPECT_EQ(Stored(), 2);  // the count goes on...
        Seconds(5);
        EXPECT_EQ(Stored(), 3);  // ...to its end, and stops there
        EXPECT_FALSE(Open());
    }
}

// While a dialog is up the game holds still, so its count waits too: "Later" and a close
// without an answer start a whole new count. With no count at all (0 or less) the dialog is back
// at the end of the next frame.
TEST_F(RatingPromptTest, LaterAndACloseStartANewCount) {
    struct Case {
        int every;
        bool close;
        double secondsToAskAgain;
    };
    for (Case c : {Case{3, false, 3}, Case{3, true, 3}, Case{0, false, 0}, Case{-5, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "every " << c.every << (c.close ? " close" : " later"));
        engine::Prefs::Close();
        Start(c.every);
        Seconds(c.every > 0 ? c.every + 0.01 : 0.01);
        ASSERT_TRUE(Open());
        Frames(600);  // ten seconds with the dialog up: no game time passes
        ASSERT_TRUE(Open());
        if (c.close)
            driver.PressKey(engine::Key::Escape);
        else
            driver.ClickButton(kLater);
        EXPECT_EQ(Answer(), "REMIND");
        if (c.secondsToAskAgain > 0) {
            EXPECT_FALSE(Open());
            Seconds(c.secondsToAskAgain - 0.1);
            EXPECT_FALSE(Open());
            Seconds(0.2);
        } else {
            Frames(1);
        }
        EXPECT_TRUE(Open());
        driver.CloseAll();
    }
}

// A dialog never answered keeps `showing` set: with no count to wait for, the routine still
// never stacks a second one over it.
TEST_F(RatingPromptTest, AnUnansweredDialogIsNeverJoinedByAnother) {
    Start(0);
    Frames(1);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(GameRatingDialouge::instance->isShowing());
    const auto* first = DialogDriver::open();
    Frames(300);
    EXPECT_EQ(DialogDriver::open(), first);
    driver.PressKey(engine::Key::Escape);
    EXPECT_FALSE(GameRatingDialouge::instance->isShowing());
}

TEST_F(RatingPromptTest, TheFirstPromptIsKeptAcrossReloadsAndLaterCopiesGo) {
    Start(100);
    Seconds(2.01);
    GameRatingDialouge* first = GameRatingDialouge::instance.get();
    scene->Reload();
    Frames(1);
    EXPECT_EQ(GameRatingDialouge::instance.get(), first);
    EXPECT_EQ(scene->FindObjectsOfType<GameRatingDialouge>().size(), 1u);
    Seconds(1);
    EXPECT_EQ(Stored(), 3);  // one count, not two
}

}  // namespace
