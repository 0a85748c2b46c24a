// The desktop's advertising package: house adverts, the game's own promotions drawn with the
// game's art. It behaves like a phone's network: loads finish after a short random latency on
// a thread of its own, every event is raised there, there is no advertising identifier, and a
// load fails only when the settings ask for it. Made on the frame thread, which it draws on.
#pragma once

#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "platform/ads/AdsSdk.h"
#include "platform/ads/HouseAdsScreen.h"
#include "platform/ads/HouseAdsSettings.h"
#include "platform/ads/HouseRewardedVideo.h"
#include "platform/ads/Promotion.h"
#include "platform/ads/SdkThread.h"

namespace platform::ads {

class HouseAdsSdk : public AdsSdk {
public:
    HouseAdsSdk(HouseAdsSettings settings, std::vector<Promotion> promotions);
    ~HouseAdsSdk() override;
    HouseAdsSdk(const HouseAdsSdk&) = delete;
    HouseAdsSdk& operator=(const HouseAdsSdk&) = delete;

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    RewardBasedVideoAd& RewardBasedVideo() override { return video_; }
    void RequestAdvertisingId(AdvertisingIdCallback callback) override;

    const HouseAdsSettings& settings() const { return settings_; }
    const Promotion& promotion(int index) const;
    int NextPromotion();
    // A load's latency, in real seconds; any thread.
    double NextLatency();
    HouseAdsScreen& screen() { return screen_; }
    HouseRewardedVideo& video() { return video_; }
    SdkThread& thread() { return thread_; }

private:
    HouseAdsSettings settings_;
    std::vector<Promotion> promotions_;
    int nextPromotion_ = 0;
    std::mutex randomLock_;
    std::mt19937_64 random_;
    HouseRewardedVideo video_;
    HouseAdsScreen screen_;
    SdkThread thread_;  // last: it stops before anything its work touches goes
};

}  // namespace platform::ads
