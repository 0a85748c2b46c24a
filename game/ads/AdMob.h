// The adapter between the ad manager and the advertising package: it makes and owns the banner,
// interstitial and rewarded-video wrappers and answers the manager's questions from them.
// It sits on the kept ads object with the manager and the dispatcher.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdMobBanner.h"
#include "game/ads/AdMobInterstitial.h"
#include "game/ads/AdMobRewardedVideo.h"
#include "game/ads/AdNetwork.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

class AdMob : public AdNetwork {
public:
    ZINTRA_COMPONENT(AdMob)
    AdMob() = default;
    // A copy carries the designer's values; its wrappers are made when it is created.
    AdMob(const AdMob& other);

    std::string androidBannerID;
    std::string androidInterstitialID;
    std::string androidRewardVideoID;
    std::string IOSBannerID;  // the other phone platform's units; this build never reads them
    std::string IOSInterstitialID;
    std::string IOSRewardVideoID;
    platform::ads::AdPosition bannerPosition = platform::ads::AdPosition::Bottom;

    std::string defineSymbolString() const override { return "ALLINONE_ADMOB"; }
    void defineSymbolString(const std::string&) override {}

    bool RewardedVideoLoaded() const;
    bool InterstitialLoaded() const;
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(std::function<void()> onAdClosed);
    bool IsShowingRewardedVideo() const;
    bool IsShowingInterstitial() const;
    void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched);
    // The wrappers were made: false on the discarded copy of a reloaded scene.
    bool hasWrappers() const { return static_cast<bool>(rewardedVideo); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AdMobBanner> banner;
    std::shared_ptr<AdMobInterstitial> interstitial;
    std::shared_ptr<AdMobRewardedVideo> rewardedVideo;
    AllInOneMainThreadDispatcher* mainThreadDispatcher = nullptr;
};

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
