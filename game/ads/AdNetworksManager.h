// The one entry point through which the game asks for adverts: the banner during a game, a
// paced interstitial after it, a rewarded video for free coins. It routes each kind to the
// network chosen for it, owns the stored switch that enables adverts and the pause between
// interstitials (on the wall clock, kept across launches), and asks for the advertising
// identifier. It sits on the kept ads object with the adapter and the dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Engine.h"

namespace Zintra::Assets::AllInOneAdnetworks {

namespace Admob {
class AdMob;
}

class AdNetworksManager : public Component {
public:
    ZINTRA_COMPONENT(AdNetworksManager)

    enum class BannerAdNetworks : int32_t { none = 0, admob = 1 };
    enum class InterstitialAdNetworks : int32_t { none = 0, admob = 1 };
    enum class RewardedVideoAdNetworks : int32_t { none = 0, admob = 1 };

    static inline Ref<AdNetworksManager> instance;

    BannerAdNetworks bannerAdNetworkToUse = BannerAdNetworks::admob;
    InterstitialAdNetworks interstitialAdNetworkToUse = InterstitialAdNetworks::admob;
    RewardedVideoAdNetworks rewardedVideoAdNetworkToUse = RewardedVideoAdNetworks::admob;
    int32_t minSecondsBetweenInterstitial = 180;
    std::string advertisingId;

    static constexpr const char* kLastInterstitialKey = "LAST_INTERSTITIAL_SHOW_TIME";
    // 2017-01-01 00:00:00 UTC in seconds since 1970.
    static constexpr int64_t kTimeOrigin = 1483228800;

    bool AdsEnabled() const;
    void AdsEnabled(bool enabled);
    int32_t LastInterstitialShowTime() const;
    void LastInterstitialShowTime(int32_t seconds);

    // Virtual so that tests of the game's flow can stand in a recorder.
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void ShowInterstitial(std::function<void()> onAdClosed);
    bool IsShowingInterstitial() const;
    bool InterstitialLoaded() const;
    void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched);
    bool IsShowingRewardedVideo() const;
    bool RewardedVideoLoaded() const;
    void RequestAndSetAdvertisingID();
    // Whole seconds since 2017-01-01 UTC on the engine's wall clock (which tests can set).
    int32_t CurrentTime() const;
    // For good: the switch stays off until the stored preferences are cleared. Rewarded
    // videos still play.
    void DisableAds();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Admob::AdMob* adMob() const;
    Ref<Admob::AdMob> adMob_;
    std::string adsEnabledPrefString = "ALLINONE_ADS_ENABLED";
};

}  // namespace Zintra::Assets::AllInOneAdnetworks
