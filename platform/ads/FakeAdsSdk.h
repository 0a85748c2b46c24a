// A scripted advertising package for tests. It records what the game asks of it, and raises
// the events a test scripts on a real thread of its own, as a phone's package would.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"
#include "platform/ads/SdkThread.h"

namespace platform::ads {

class FakeAdsSdk : public AdsSdk {
public:
    struct Banner : BannerView {
        void LoadAd(const AdRequest&) override { ++loads; }
        void Show() override { visible = true; }
        void Hide() override { visible = false; }
        std::string adUnitId;
        AdPosition position = AdPosition::Bottom;
        std::atomic<int> loads{0};
        std::atomic<bool> visible{true};  // a fresh view shows itself, as phones' views do
    };
    struct Interstitial : InterstitialAd {
        void LoadAd(const AdRequest&) override { ++loads; }
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }
        std::string adUnitId;
        std::atomic<bool> loaded{false};
        std::atomic<int> loads{0};
        std::atomic<int> shows{0};
    };
    struct RewardedVideo : RewardBasedVideoAd {
        void LoadAd(const AdRequest&, const std::string& unit) override;
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }
        std::atomic<bool> loaded{false};
        std::atomic<int> loads{0};
        std::atomic<int> shows{0};
        std::string lastAdUnitId;  // written and read on the frame thread
    };

    enum class VideoEvent { Loaded, Opening, Started, Closed, LeftApplication };

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    RewardBasedVideoAd& RewardBasedVideo() override { return video; }
    void RequestAdvertisingId(AdvertisingIdCallback callback) override;

    // The script. Each step runs on the fake's thread, in the order given.
    void FinishLoad(std::shared_ptr<Interstitial> interstitial);
    void Close(std::shared_ptr<Interstitial> interstitial);
    void Send(VideoEvent event);
    void SendReward(std::string type, double amount);
    void SendFailedToLoad(std::string message);
    // Opening, started, the reward when watched to the end, then closed.
    void PlayVideo(bool watchedToEnd);
    // Waits until every step scripted so far has run.
    void Flush() { thread.Flush(); }

    // Frame-thread records.
    std::shared_ptr<Banner> lastBanner() const {
        return banners.empty() ? nullptr : banners.back();
    }
    std::shared_ptr<Interstitial> lastInterstitial() const;
    std::vector<std::shared_ptr<Banner>> banners;
    std::vector<std::shared_ptr<Interstitial>> interstitials;
    RewardedVideo video;
    std::string advertisingId = "fake-advertising-id";
    bool trackingEnabled = true;
    std::string advertisingIdError;

    SdkThread thread;  // last: stops before the records it touches go
};

// Puts a fake in use for as long as it lives.
class ScopedFakeAdsSdk {
public:
    ScopedFakeAdsSdk() { AdsSdk::Use(&fake); }
    ~ScopedFakeAdsSdk() {
        fake.Flush();
        AdsSdk::Use(nullptr);
    }
    ScopedFakeAdsSdk(const ScopedFakeAdsSdk&) = delete;
    ScopedFakeAdsSdk& operator=(const ScopedFakeAdsSdk&) = delete;

    FakeAdsSdk fake;
};

}  // namespace platform::ads
