// The house adverts' one rewarded video: a short animated promotion with a countdown. Asked to
// show before it has loaded, it shows as soon as it loads, so the close always comes. Watched to
// the end it grants its reward; closed before, nothing.
#pragma once

#include <atomic>

#include "platform/ads/RewardBasedVideoAd.h"

namespace platform::ads {

class HouseAdsSdk;

class HouseRewardedVideo : public RewardBasedVideoAd {
public:
    explicit HouseRewardedVideo(HouseAdsSdk& sdk) : sdk_(sdk) {}
    void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded; }
    void Show() override { showRequested = true; }

    std::atomic<bool> loaded{false};
    std::atomic<bool> showRequested{false};
    std::atomic<int> promotion{0};

private:
    HouseAdsSdk& sdk_;
};

}  // namespace platform::ads
