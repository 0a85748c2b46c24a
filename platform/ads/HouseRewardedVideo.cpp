#include "platform/ads/HouseRewardedVideo.h"

#include "platform/ads/HouseAdsSdk.h"

namespace platform::ads {

// Drops any earlier load at once, then reports success or failure after the latency. The raw
// pointers hold because the package owns this video and stops its thread first.
void HouseRewardedVideo::LoadAd(const AdRequest&, const std::string&) {
    loaded = false;
    HouseAdsSdk& sdk = sdk_;
    sdk.thread().PostAfter(sdk.NextLatency(), [this, &sdk] {
        if (sdk.settings().failLoads) {
            AdFailedToLoadEventArgs args;
            args.Message = "No fill: house adverts are set to fail their loads";
            OnAdFailedToLoad.Raise(this, args);
            return;
        }
        // Set before the event, so handlers find the video loaded.
        loaded = true;
        OnAdLoaded.Raise(this, {});
    });
}

}  // namespace platform::ads
