// A scene with the kept ads object (manager, adapter, dispatcher) over the scripted fake of
// the advertising package, a settable wall clock and a capture of the log.
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/ads/AdMob.h"
#include "game/ads/AdNetworksManager.h"
#include "game/ads/AllInOneMainThreadDispatcher.h"
#include "platform/ads/FakeAdsSdk.h"
#include "support/SceneFixture.h"

namespace testing_support {

class AdsFixture : public SceneFixture {
protected:
    using Manager = Zintra::Assets::AllInOneAdnetworks::AdNetworksManager;
    using AdMob = Zintra::Assets::AllInOneAdnetworks::Admob::AdMob;
    using Dispatcher = Zintra::Assets::AllInOneAdnetworks::AllInOneMainThreadDispatcher;
    using VideoEvent = platform::ads::FakeAdsSdk::VideoEvent;

    // 2020-01-01 00:00:00 UTC.
    static constexpr int64_t kNow = 1577836800;
    static constexpr int32_t kNowSince2017 = int32_t(kNow - Manager::kTimeOrigin);

    void SetUp() override {
        SceneFixtureOn::SetUp();
        SetClock(kNow);
    }
    void TearDown() override {
        Flush();
        loop.reset();
        scene.reset();
        log.reset();
        engine::Clock::SetSource({});
        SceneFixtureOn::TearDown();
    }
    void SetClock(int64_t secondsSince1970) {
        now = secondsSince1970;
        engine::Clock::SetSource([this] { return now.load(); });
    }
    // The ads object as the game scene makes it; `configure` sets designer values.
    void BuildAds(std::function<void(Manager&)> configure = {}) {
        Build([this, configure](engine::Scene& s) {
            SceneObject& o = s.CreateObject("AdNetworks");
            Manager& m = o.AddComponent<Manager>();
            AdMob& a = o.AddComponent<AdMob>();
            a.androidBannerID = "banner-unit";
            a.androidInterstitialID = "interstitial-unit";
            a.androidRewardVideoID = "video-unit";
            o.AddComponent<Dispatcher>();
            if (configure) configure(m);
            if (!manager) {
                manager = &m;
                adMob = &a;
            }
        });
        Frames(1);
        FlushAndFrame();  // the advertising identifier asked for on the first frame
        ClearLog();
    }
    // The log from here on.
    void ClearLog() {
        log.reset();
        log = std::make_unique<engine::Log::Capture>();
    }
    // Lets the fake's thread finish what was scripted, then runs a frame to drain.
    void FlushAndFrame() {
        Flush();
        Frames(1);
    }
    void Flush() { sdk.fake.Flush(); }
    platform::ads::FakeAdsSdk& fake() { return sdk.fake; }

    platform::ads::ScopedFakeAdsSdk sdk;
    std::atomic<int64_t> now{kNow};
    std::unique_ptr<engine::Log::Capture> log = std::make_unique<engine::Log::Capture>();
    Manager* manager = nullptr;
    AdMob* adMob = nullptr;
};

}  // namespace testing_support
