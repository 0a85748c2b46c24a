// One full-screen advert: loaded once, shown once. Its closed event may come on the package's
// own thread.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // True when the advert can be shown now; any thread may ask.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvent<EventArgs> OnAdClosed;
};

}  // namespace platform::ads
