// The advertising package as the game sees it. The game reaches the one in use through
// AdsSdk::Get(): the desktop app puts its house adverts in use, tests a scripted fake; with
// none put in use there is no advertising service, and no advert ever loads.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace platform::ads {

class AdsSdk {
public:
    using AdvertisingIdCallback = std::function<void(
        const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    virtual ~AdsSdk() = default;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    // The same object for the whole process.
    virtual RewardBasedVideoAd& RewardBasedVideo() = 0;
    // Answers once, possibly on another thread.
    virtual void RequestAdvertisingId(AdvertisingIdCallback callback) = 0;

    static AdsSdk& Get();
    // Puts `sdk` in use; nullptr goes back to no service. The caller keeps ownership.
    static void Use(AdsSdk* sdk);
};

}  // namespace platform::ads
