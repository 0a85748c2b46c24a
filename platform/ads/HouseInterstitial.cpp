/*
 * Loading sets a flag on the package's thread; showing hands the advert to the screen, which
 * shares ownership until it closes.
 */
#include "platform/ads/HouseInterstitial.h"

#include "platform/ads/HouseAdsSdk.h"

namespace platform::ads {

void HouseInterstitial::LoadAd(const AdRequest&) {
    // The advert simply stays unloaded; interstitials have no failure event.
    if (sdk_.settings().failLoads) return;
    std::weak_ptr<HouseInterstitial> self = weak_from_this();
    sdk_.thread().PostAfter(sdk_.NextLatency(), [self] {
        if (auto ad = self.lock()) ad->loaded = true;
    });
}

void HouseInterstitial::Show() {
    if (!loaded || shown_) return;
    shown_ = true;
    sdk_.screen().Present(shared_from_this());
}

}  // namespace platform::ads
