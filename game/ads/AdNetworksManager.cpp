/*
 * Stands between the game's screens and the AdMob adapter: a request passes the tests for its
 * kind, then goes on if that network is chosen and the adapter is present. The stored switch holds
 * back new banners and interstitials, and the pause spaces interstitials out. OnCreate has to run
 * first, since it fills the reference to the adapter that the other methods read.
 */
#include "game/ads/AdNetworksManager.h"

#include "engine/base/Clock.h"
#include "game/ads/AdMob.h"
#include "game/ads/AllInOneMainThreadDispatcher.h"
#include "platform/ads/AdsSdk.h"

namespace Zintra::Assets::AllInOneAdnetworks {

using engine::Log;
using engine::Prefs;

// The first manager registers itself and keeps its object across reloads. A later copy destroys
// its own object and returns before it can replace the registered one.
void AdNetworksManager::OnCreate() {
    if (instance) {
        Destroy(object());
        return;
    }
    scene().KeepAcrossReload(object());
    instance = this;
    adMob_ = GetComponent<Admob::AdMob>();
}

void AdNetworksManager::OnFirstFrame() {
    RequestAndSetAdvertisingID();
}

Admob::AdMob* AdNetworksManager::adMob() const {
    return adMob_.get();
}

bool AdNetworksManager::AdsEnabled() const {
    return Prefs::GetInt(adsEnabledPrefString, 1) == 1;
}

void AdNetworksManager::AdsEnabled(bool enabled) {
    Prefs::SetInt(adsEnabledPrefString, enabled ? 1 : 0);
}

int32_t AdNetworksManager::LastInterstitialShowTime() const {
    return Prefs::GetInt(kLastInterstitialKey, 0);
}

void AdNetworksManager::LastInterstitialShowTime(int32_t seconds) {
    Prefs::SetInt(kLastInterstitialKey, seconds);
}

// Counting from 2017 keeps the narrowing to 32 bits within range until 2085.
int32_t AdNetworksManager::CurrentTime() const {
    return static_cast<int32_t>(engine::Clock::NowUtcSeconds() - kTimeOrigin);
}

void AdNetworksManager::ShowBanner() {
    if (!AdsEnabled()) {
        Log::Write("Calling banner but ads are not enabled");
        return;
    }
    if (bannerAdNetworkToUse == BannerAdNetworks::admob)
        if (auto* network = adMob()) network->ShowBanner();
}

void AdNetworksManager::HideBanner() {
    if (bannerAdNetworkToUse == BannerAdNetworks::admob) {
        if (auto* network = adMob()) network->HideBanner();
    } else {
        Log::Write("None");
    }
}

// The time is stored when the advert is handed to the network, not when it closes. Within the
// pause (or with adverts off) the caller is answered at once; with the pause over but nothing
// loaded, the request is dropped without a word.
void AdNetworksManager::ShowInterstitial(std::function<void()> onAdClosed) {
    // 64 bits: a clock set far back must not wrap the difference into a large pause.
    int64_t elapsed = int64_t{CurrentTime()} - LastInterstitialShowTime();
    // With a pause of 180 and a stored time of 1000, a request at 1180 is still refused and one at
    // 1181 goes through. With nothing stored the time reads as 0, which lets the first request
    // pass.
    if (AdsEnabled() && elapsed > minSecondsBetweenInterstitial) {
        // Tested before the time is stored, so a request that finds nothing loaded does not start
        // a new pause.
        if (!InterstitialLoaded()) return;
        LastInterstitialShowTime(CurrentTime());
        if (interstitialAdNetworkToUse == InterstitialAdNetworks::admob)
            if (auto* network = adMob()) network->ShowInterstitial(std::move(onAdClosed));
        return;
    }
    Log::Write("Calling interstitial but ads are not enabled");
    if (onAdClosed) onAdClosed();
}

bool AdNetworksManager::IsShowingInterstitial() const {
    auto* network = adMob();
    return interstitialAdNetworkToUse == InterstitialAdNetworks::admob && network &&
           network->IsShowingInterstitial();
}

bool AdNetworksManager::InterstitialLoaded() const {
    auto* network = adMob();
    return interstitialAdNetworkToUse == InterstitialAdNetworks::admob && network &&
           network->InterstitialLoaded();
}

// The callback is dropped uncalled when no network is chosen or the adapter is missing, so a
// caller cannot count on an answer.
void AdNetworksManager::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched) {
    if (rewardedVideoAdNetworkToUse != RewardedVideoAdNetworks::admob) {
        Log::Write("None");
        return;
    }
    if (auto* network = adMob()) network->ShowRewardedVideo(std::move(onRewardVideoWatched));
}

bool AdNetworksManager::IsShowingRewardedVideo() const {
    auto* network = adMob();
    return rewardedVideoAdNetworkToUse == RewardedVideoAdNetworks::admob && network &&
           network->IsShowingRewardedVideo();
}

bool AdNetworksManager::RewardedVideoLoaded() const {
    auto* network = adMob();
    return rewardedVideoAdNetworkToUse == RewardedVideoAdNetworks::admob && network &&
           network->RewardedVideoLoaded();
}

// The answer may come on the package's thread: it is stored and logged on the frame thread,
// through the dispatcher's queue.
void AdNetworksManager::RequestAndSetAdvertisingID() {
    Ref<AdNetworksManager> self = this;
    platform::ads::AdsSdk::Get().RequestAdvertisingId([self](const std::string& id, bool tracking,
                                                             const std::string& error) {
        // The id and the error arrive as references that may not outlive this callback, so the
        // queued action takes copies.
        AllInOneMainThreadDispatcher::Post([self, id, tracking, error] {
            if (auto* manager = self.get()) manager->advertisingId = id;
            Log::Write("advertisingId " + id + " " + (tracking ? "True" : "False") + " " + error);
        });
    });
}

void AdNetworksManager::DisableAds() {
    // The switch goes off first, so a later ShowBanner is refused; HideBanner does not look at the
    // switch and can still take down a banner already up.
    AdsEnabled(false);
    HideBanner();
}

}  // namespace Zintra::Assets::AllInOneAdnetworks
