#include "game/ads/AdMob.h"

#include "game/ads/AdNetworksManager.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

AdMob::AdMob(const AdMob& other)
    : AdNetwork(other),
      androidBannerID(other.androidBannerID),
      androidInterstitialID(other.androidInterstitialID),
      androidRewardVideoID(other.androidRewardVideoID),
      IOSBannerID(other.IOSBannerID),
      IOSInterstitialID(other.IOSInterstitialID),
      IOSRewardVideoID(other.IOSRewardVideoID),
      bannerPosition(other.bannerPosition) {}

// The ads object of a reloaded scene is a copy that the manager destroys: while a manager on
// another object is registered, this adapter is that copy and makes nothing. Above all it must
// not subscribe a second wrapper to the package's one rewarded-video object, which would answer
// every later event twice. The check holds whichever of the two components is created first.
void AdMob::OnCreate() {
    AdNetworksManager* manager = AdNetworksManager::instance.get();
    if (manager && &manager->object() != &object()) return;
    mainThreadDispatcher = GetComponent<AllInOneMainThreadDispatcher>();
    banner = std::make_shared<AdMobBanner>(androidBannerID, bannerPosition);
    interstitial = AdMobInterstitial::Create(androidInterstitialID, mainThreadDispatcher);
    rewardedVideo = AdMobRewardedVideo::Create(androidRewardVideoID, mainThreadDispatcher);
}

// The wrappers leave the package's events here, while the dispatcher they hand work to is
// still alive.
void AdMob::OnDestroy() {
    rewardedVideo.reset();
    interstitial.reset();
    banner.reset();
}

bool AdMob::RewardedVideoLoaded() const {
    return rewardedVideo && rewardedVideo->videoLoaded;
}

bool AdMob::InterstitialLoaded() const {
    return interstitial && interstitial->IsLoaded();
}

void AdMob::ShowBanner() {
    if (banner) banner->Show();
}

void AdMob::HideBanner() {
    if (banner) banner->Hide();
}

void AdMob::ShowInterstitial(std::function<void()> onAdClosed) {
    if (interstitial) interstitial->Show(std::move(onAdClosed));
}

bool AdMob::IsShowingRewardedVideo() const {
    return rewardedVideo && rewardedVideo->isShowing;
}

bool AdMob::IsShowingInterstitial() const {
    return interstitial && interstitial->isShowing;
}

void AdMob::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched) {
    if (rewardedVideo) rewardedVideo->Show(std::move(onRewardVideoWatched));
}

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
