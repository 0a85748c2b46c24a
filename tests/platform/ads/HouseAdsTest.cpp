// The desktop's house adverts: loads finish on the package's own thread, a shown advert holds
// the game and takes its input, the interstitial's close button comes after a few seconds, the
// rewarded video pays only at the end of its countdown, and a banner keeps a strip of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/loop/InsetPainter.h"
#include "platform/ads/HouseAdsSdk.h"
#include "support/SceneFixture.h"

namespace {

using namespace platform::ads;
using engine::Key;

struct Ticker : engine::Component {
    ZINTRA_COMPONENT(Ticker)
    int updates = 0;
    void Update() override { ++updates; }
};

class HouseAdsTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        Build(
            [this](engine::Scene& s) { ticker = &s.CreateObject("Game").AddComponent<Ticker>(); });
        Frames(1);
    }
    static HouseAdsSettings Quick(bool fail = false) {
        HouseAdsSettings s;
        s.minLoadSeconds = 0;
        s.maxLoadSeconds = 0.002;
        s.interstitialCloseAfter = 0.5f;
        s.videoSeconds = 1;
        s.failLoads = fail;
        return s;
    }
    // Frames until `done` (the package's thread works in real time), at most a few seconds.
    template <class Done>
    bool FramesUntil(Done done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    void Press(Key key) {
        backend.script = [key](engine::InputState& s) { s.keysDown[int(key)] = true; };
        Frames(1);
        backend.script = nullptr;
    }
    // Records which events came, and whether each came off the frame thread.
    void Watch(RewardBasedVideoAd& video) {
        auto note = [this](const char* what) {
            return [this, what](const void*, const auto&) {
                std::lock_guard hold(lock);
                events.push_back(what);
                offFrameThread &= std::this_thread::get_id() != frameThread;
            };
        };
        video.OnAdLoaded.Subscribe(note("loaded"));
        video.OnAdFailedToLoad.Subscribe(note("failed"));
        video.OnAdOpening.Subscribe(note("opening"));
        video.OnAdStarted.Subscribe(note("started"));
        video.OnAdRewarded.Subscribe(note("rewarded"));
        video.OnAdClosed.Subscribe(note("closed"));
    }
    std::vector<std::string> Events() {
        std::lock_guard hold(lock);
        return events;
    }

    Ticker* ticker = nullptr;
    std::mutex lock;
    std::vector<std::string> events;
    bool offFrameThread = true;
    std::thread::id frameThread = std::this_thread::get_id();
};

TEST_F(HouseAdsTest, AnInterstitialHoldsTheGameUntilClosedAfterItsWait) {
    HouseAdsSdk sdk(Quick(), {});
    auto ad = sdk.CreateInterstitialAd("unit");
    std::atomic<int> closed{0};
    std::atomic<bool> closedOffFrameThread{false};
    ad->OnAdClosed.Subscribe([&](const void*, const EventArgs&) {
        closedOffFrameThread = std::this_thread::get_id() != frameThread;
        ++closed;
    });
    ad->Show();  // not loaded yet: nothing
    EXPECT_EQ(sdk.screen().showing(), HouseAdsScreen::Showing::Nothing);
    ad->LoadAd({});
    ASSERT_TRUE(FramesUntil([&] { return ad->IsLoaded(); }));

    ad->Show();
    EXPECT_EQ(sdk.screen().showing(), HouseAdsScreen::Showing::Interstitial);
    int updates = ticker->updates;
    double time = engine::Time::time;
    Press(Key::Escape);  // too early: the close button is not there yet
    EXPECT_EQ(sdk.screen().showing(), HouseAdsScreen::Showing::Interstitial);
    Frames(40);  // 0.67 s at 60 frames a second
    EXPECT_TRUE(sdk.screen().closable());
    EXPECT_EQ(ticker->updates, updates);
    EXPECT_EQ(engine::Time::time, time);
    Press(Key::Escape);
    EXPECT_EQ(sdk.screen().showing(), HouseAdsScreen::Showing::Nothing);
    ASSERT_TRUE(FramesUntil([&] { return closed == 1; }));
    EXPECT_TRUE(closedOffFrameThread);
    ad->Show();  // an advert is shown once
    EXPECT_EQ(sdk.screen().showing(), HouseAdsScreen::Showing::Nothing);
}

TEST_F(HouseAdsTest, ARewardedVideoShowsWhenLoadedAndPaysOnlyAtTheEnd) {
    struct Case {
        const char* name;
        int framesBeforeClose;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"closed early", 20, {"loaded", "opening", "started", "closed"}},
        {"watched to the end", 70, {"loaded", "opening", "started", "rewarded", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseAdsSdk sdk(Quick(), {});
        events.clear();
        Watch(sdk.RewardBasedVideo());
        sdk.RewardBasedVideo().Show();  // asked before it loaded
        sdk.RewardBasedVideo().LoadAd({}, "unit");
        ASSERT_TRUE(FramesUntil(
            [&] { return sdk.screen().showing() == HouseAdsScreen::Showing::RewardedVideo; }));
        EXPECT_TRUE(sdk.screen().closable());  // at any time, for nothing before the end
        Frames(c.framesBeforeClose);
        Press(Key::Escape);
        ASSERT_TRUE(FramesUntil([&] { return Events().size() == c.events.size(); }));
        EXPECT_EQ(Events(), c.events);
        EXPECT_TRUE(offFrameThread);
    }
}

TEST_F(HouseAdsTest, LoadsFailOnlyWhenAskedTo) {
    HouseAdsSdk sdk(Quick(true), {});
    Watch(sdk.RewardBasedVideo());
    sdk.RewardBasedVideo().LoadAd({}, "unit");
    auto ad = sdk.CreateInterstitialAd("unit");
    ad->LoadAd({});
    ASSERT_TRUE(FramesUntil([&] { return !Events().empty(); }));
    sdk.thread().Flush();
    EXPECT_EQ(Events(), std::vector<std::string>{"failed"});
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(sdk.RewardBasedVideo().IsLoaded());
}

TEST_F(HouseAdsTest, AVisibleBannerKeepsAStripAndTheGameIsTouchedAboveIt) {
    HouseAdsSdk sdk(Quick(), {});
    auto banner = sdk.CreateBannerView("unit", AdSize::Banner, AdPosition::Bottom);
    banner->Hide();
    Frames(1);
    EXPECT_EQ(engine::Overlays::ReservedBottom(), 0);
    banner->Show();
    Frames(1);
    int strip = engine::Overlays::ReservedBottom();
    EXPECT_EQ(strip, 44);
    // The game's bottom edge sits on the strip, its top stays at the top of the screen.
    EXPECT_NEAR(engine::InsetPainter::ToGame({270, float(strip), 0}, 540, 960, strip).y, 0, 1e-3);
    EXPECT_NEAR(engine::InsetPainter::ToGame({270, 960, 0}, 540, 960, strip).y, 960, 1e-3);
    EXPECT_NEAR(engine::InsetPainter::ToGame({270, 500, 0}, 540, 960, strip).x, 270, 1e-3);
    // The strip is the banner's, not the game's: a press there lies below the game.
    EXPECT_LT(engine::InsetPainter::ToGame({270, 10, 0}, 540, 960, strip).y, 0);
    EXPECT_FALSE(engine::Overlays::AnyModal());
}

}  // namespace
