// No advertising service: views and objects that never load, and an empty advertising
// identifier. What the game meets when nothing else was put in use.
#pragma once

#include "platform/ads/AdsSdk.h"

namespace platform::ads {

class NoAdsSdk : public AdsSdk {
public:
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    RewardBasedVideoAd& RewardBasedVideo() override;
    void RequestAdvertisingId(AdvertisingIdCallback callback) override;
};

}  // namespace platform::ads
