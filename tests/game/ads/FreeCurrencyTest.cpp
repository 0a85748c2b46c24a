// The FREE COINS button: coins for a video watched to the end, the message box for one closed
// early, one press per scene, and the reward's bounds.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "game/ads/FreeCurrency.h"
#include "game/session/ScoreHandler.h"
#include "support/DialogDriver.h"

namespace {

class FreeCurrencyTest : public testing_support::AdsFixture {
protected:
    void BuildButton(int min = 10, int max = 31) {
        BuildAds();
        SceneObject& o = scene->CreateObject("FreeCoinsButton");
        scores = &o.AddComponent<ScoreHandler>();
        button = &o.AddComponent<engine::Button>();
        coins = &o.AddComponent<FreeCurrency>();
        coins->minCoinsToReward = min;
        coins->maxCoinsToReward = max;
        Frames(1);
        scores->specialPoints(100);
    }
    void TearDown() override {
        driver.CloseAll();
        AdsFixture::TearDown();
    }

    ScoreHandler* scores = nullptr;
    engine::Button* button = nullptr;
    FreeCurrency* coins = nullptr;
    testing_support::DialogDriver driver{backend, [this] { Frames(1); }};
};

TEST_F(FreeCurrencyTest, AVideoWatchedToTheEndPaysWithinTheBoundsOnce) {
    BuildButton(10, 31);
    coins->OnClick();
    EXPECT_FALSE(button->pressable);
    EXPECT_EQ(fake().video.shows, 1);
    coins->OnClick();  // a second press is not possible
    EXPECT_EQ(fake().video.shows, 1);
    fake().PlayVideo(true);
    Flush();
    EXPECT_EQ(scores->specialPoints(), 100);  // paid on the frame thread, in the next drain
    Frames(1);
    EXPECT_GE(scores->specialPoints(), 110);
    EXPECT_LT(scores->specialPoints(), 131);
    EXPECT_EQ(engine::Prefs::GetInt("SPECIALPOINTS"), scores->specialPoints());
    EXPECT_FALSE(testing_support::DialogDriver::open());
    Frames(5);
    EXPECT_FALSE(button->pressable);
}

TEST_F(FreeCurrencyTest, AVideoClosedEarlyPaysNothingAndAsksForTheWholeVideo) {
    BuildButton();
    coins->OnClick();
    fake().PlayVideo(false);
    FlushAndFrame();
    EXPECT_EQ(scores->specialPoints(), 100);
    const auto* dialog = testing_support::DialogDriver::open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Zintra Bricks");
    EXPECT_EQ(dialog->message, "Please watch the entire video to get the reward!");
    driver.PressKey(engine::Key::Enter);
    EXPECT_TRUE(log->Contains("ok pressed"));
    EXPECT_FALSE(button->pressable);
}

// The screen's animation makes every button pressable when it comes back: this one stays off.
TEST_F(FreeCurrencyTest, TheButtonStaysUnpressableWhenTheScreenComesBack) {
    BuildButton();
    coins->OnClick();
    button->pressable = true;
    Frames(1);
    EXPECT_FALSE(button->pressable);
}

TEST_F(FreeCurrencyTest, TheRewardIsDrawnBetweenItsBounds) {
    struct Case {
        int min, max;
        int low, high;  // every draw within [low, high]
    };
    const Case cases[] = {
        {10, 31, 10, 30},
        {7, 7, 7, 7},     // equal bounds: that value
        {20, 5, 20, 20},  // a maximum below the minimum: the minimum
        {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        FreeCurrency coinsAlone;
        coinsAlone.minCoinsToReward = c.min;
        coinsAlone.maxCoinsToReward = c.max;
        int lowest = INT32_MAX, highest = INT32_MIN;
        for (int i = 0; i < 400; ++i) {
            int draw = coinsAlone.coinToReward();
            lowest = std::min(lowest, draw);
            highest = std::max(highest, draw);
        }
        EXPECT_EQ(lowest, c.low);
        EXPECT_EQ(highest, c.high);
    }
}

}  // namespace
