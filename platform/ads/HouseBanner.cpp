#include "platform/ads/HouseBanner.h"

#include "platform/ads/HouseAdsSdk.h"

namespace platform::ads {

void HouseBanner::LoadAd(const AdRequest&) {
    if (sdk_.settings().failLoads) return;
    std::weak_ptr<HouseBanner> self = weak_from_this();
    // Holds the banner weakly, so one dropped during the latency is freed and its load comes to
    // nothing.
    sdk_.thread().PostAfter(sdk_.NextLatency(), [self] {
        if (auto banner = self.lock()) banner->loaded = true;
    });
}

}  // namespace platform::ads
