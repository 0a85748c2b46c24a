// The ad manager: the pacing of interstitials on the wall clock, the stored switch that
// enables adverts, the network choice none, and the advertising identifier.
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"

namespace {

class AdNetworksManagerTest : public testing_support::AdsFixture {
protected:
    static constexpr const char* kTooEarly = "Calling interstitial but ads are not enabled";

    void LoadInterstitial() {
        fake().FinishLoad(fake().lastInterstitial());
        Flush();
    }
    // Asks for an interstitial; returns whether the caller was answered before the return.
    bool AskForInterstitial() {
        bool answered = false;
        manager->ShowInterstitial([&] { answered = true; });
        return answered;
    }
    int shows() const {
        int n = 0;
        for (auto& i : sdk.fake.interstitials) n += i->shows;
        return n;
    }
};

TEST_F(AdNetworksManagerTest, AnInterstitialNeedsAPauseStrictlyLongerThanTheMinimum) {
    struct Case {
        const char* name;
        std::optional<int32_t> storedTime;  // none: a fresh install
        bool shown;
    };
    constexpr int32_t kPause = 180;
    const Case cases[] = {
        {"fresh install: measured from 2017", std::nullopt, true},
        {"one second more than the pause", kNowSince2017 - kPause - 1, true},
        {"exactly the pause", kNowSince2017 - kPause, false},
        {"within the pause", kNowSince2017 - 10, false},
        {"the clock set back before the stored time", kNowSince2017 + 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Close();
        if (c.storedTime) engine::Prefs::SetInt(Manager::kLastInterstitialKey, *c.storedTime);
        manager = nullptr;
        fake().interstitials.clear();
        BuildAds([](Manager& m) { m.minSecondsBetweenInterstitial = 180; });
        LoadInterstitial();
        bool answeredAtOnce = AskForInterstitial();
        EXPECT_EQ(shows(), c.shown ? 1 : 0);
        EXPECT_EQ(answeredAtOnce, !c.shown);
        EXPECT_EQ(log->Contains(kTooEarly), !c.shown);
        EXPECT_EQ(manager->LastInterstitialShowTime(),
                  c.shown ? kNowSince2017 : c.storedTime.value_or(0));
    }
}

TEST_F(AdNetworksManagerTest, TwoRequestsInARowShowOneAdvertAndStoreTheClockReadAgain) {
    BuildAds();
    LoadInterstitial();
    // Every read of the clock moves it on by a second.
    engine::Clock::SetSource([this] { return now++; });
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(shows(), 1);
    // Read once for the test, once to store.
    EXPECT_EQ(manager->LastInterstitialShowTime(), kNowSince2017 + 1);
    LoadInterstitial();
    EXPECT_TRUE(AskForInterstitial());
    EXPECT_TRUE(log->Contains(kTooEarly));
    EXPECT_EQ(shows(), 1);
}

TEST_F(AdNetworksManagerTest, WithThePauseOverButNothingLoadedTheRequestIsDroppedSilently) {
    BuildAds();
    EXPECT_FALSE(AskForInterstitial());
    Frames(3);
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(shows(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey(Manager::kLastInterstitialKey));
}

TEST_F(AdNetworksManagerTest, DisableAdsHidesTheBannerForGoodButLeavesRewardedVideos) {
    BuildAds();
    EXPECT_TRUE(manager->AdsEnabled());
    manager->ShowBanner();
    auto banner = fake().lastBanner();
    ASSERT_TRUE(banner->visible);

    manager->DisableAds();
    EXPECT_FALSE(banner->visible);
    EXPECT_EQ(engine::Prefs::GetInt("ALLINONE_ADS_ENABLED", -1), 0);
    manager->ShowBanner();
    EXPECT_FALSE(banner->visible);
    EXPECT_TRUE(log->Contains("Calling banner but ads are not enabled"));
    LoadInterstitial();
    EXPECT_TRUE(AskForInterstitial());
    EXPECT_EQ(shows(), 0);

    // HideBanner does not look at the switch; rewarded videos still play.
    banner->visible = true;
    manager->HideBanner();
    EXPECT_FALSE(banner->visible);
    manager->ShowRewardedVideo([](bool) {});
    EXPECT_EQ(fake().video.shows, 1);

    // Any stored value but 1 counts as off; the switch survives a new start.
    engine::Prefs::SetInt("ALLINONE_ADS_ENABLED", 2);
    EXPECT_FALSE(manager->AdsEnabled());
}

TEST_F(AdNetworksManagerTest, ANetworkSetToNoneShowsNothingOfThatKind) {
    using M = Manager;
    BuildAds([](Manager& m) {
        m.bannerAdNetworkToUse = M::BannerAdNetworks::none;
        m.interstitialAdNetworkToUse = M::InterstitialAdNetworks::none;
        m.rewardedVideoAdNetworkToUse = M::RewardedVideoAdNetworks::none;
    });
    LoadInterstitial();
    fake().Send(VideoEvent::Loaded);
    Flush();
    ClearLog();
    manager->ShowBanner();
    manager->HideBanner();
    bool called = false;
    manager->ShowRewardedVideo([&](bool) { called = true; });
    EXPECT_FALSE(AskForInterstitial());  // the pause has passed: dropped, as nothing "is loaded"
    EXPECT_EQ(log->lines(), (std::vector<std::string>{"None", "None"}));
    EXPECT_FALSE(fake().lastBanner()->visible);
    EXPECT_EQ(fake().video.shows, 0);
    EXPECT_EQ(shows(), 0);
    EXPECT_FALSE(manager->InterstitialLoaded());
    EXPECT_FALSE(manager->RewardedVideoLoaded());
    EXPECT_FALSE(manager->IsShowingInterstitial());
    EXPECT_FALSE(manager->IsShowingRewardedVideo());
    FlushAndFrame();
    EXPECT_FALSE(called);
}

TEST_F(AdNetworksManagerTest, TheAdvertisingIdentifierIsStoredAndLoggedOnTheFrameThread) {
    BuildAds();  // the request goes out on the manager's first frame
    EXPECT_EQ(manager->advertisingId, "fake-advertising-id");
    auto history = engine::Log::History();
    EXPECT_NE(std::find(history.begin(), history.end(), "advertisingId fake-advertising-id True "),
              history.end());

    // What a desktop answers: no identifier, no tracking, and why.
    fake().advertisingId = "";
    fake().trackingEnabled = false;
    fake().advertisingIdError = "no advertising identifier on this device";
    manager->RequestAndSetAdvertisingID();
    Flush();
    EXPECT_EQ(manager->advertisingId, "fake-advertising-id");  // stored on the frame thread
    Frames(1);
    EXPECT_EQ(manager->advertisingId, "");
    EXPECT_EQ(log->lines(), (std::vector<std::string>{
                                "advertisingId  False no advertising identifier on this device"}));
}

TEST_F(AdNetworksManagerTest, TheCopyOfAReloadedSceneIsDestroyedAndTheFirstKept) {
    BuildAds();
    for (int i = 0; i < 2; ++i) {
        scene->Reload();
        Frames(2);
    }
    EXPECT_EQ(Manager::instance.get(), manager);
    EXPECT_EQ(scene->objectCount(), 1u);  // each copy went at the end of its first frame
    EXPECT_EQ(scene->Find("AdNetworks"), &manager->object());
}

}  // namespace
