// The package's one rewarded-video object, shared by the whole process. Every event may come
// on the package's own thread.
#pragma once

#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {

class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;
    // Answered by OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Plays the loaded video (or the next one to load); answered by opening, started, rewarded
    // when the viewer earned it, and closed.
    virtual void Show() = 0;

    AdEvent<EventArgs> OnAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
    AdEvent<EventArgs> OnAdOpening;
    AdEvent<EventArgs> OnAdStarted;
    AdEvent<Reward> OnAdRewarded;
    AdEvent<EventArgs> OnAdClosed;
    AdEvent<EventArgs> OnAdLeavingApplication;
};

}  // namespace platform::ads
