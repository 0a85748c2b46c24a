// A house banner view: loads after a short latency on the package's thread, then shows one of
// the game's promotions in the strip kept along the bottom of the screen while visible.
#pragma once

#include <atomic>
#include <memory>

#include "platform/ads/BannerView.h"

namespace platform::ads {

class HouseAdsSdk;

class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    HouseBanner(HouseAdsSdk& sdk, int promotion) : promotion(promotion), sdk_(sdk) {}
    void LoadAd(const AdRequest& request) override;
    void Show() override { visible = true; }
    void Hide() override { visible = false; }

    const int promotion;
    std::atomic<bool> loaded{false};
    std::atomic<bool> visible{true};

private:
    HouseAdsSdk& sdk_;
};

}  // namespace platform::ads
