// A house interstitial: loads after a short latency on the package's thread; shown, it covers
// the screen until the player closes it (after a few seconds), and its closed event then comes
// on the package's thread.
#pragma once

#include <atomic>
#include <memory>

#include "platform/ads/InterstitialAd.h"

namespace platform::ads {

class HouseAdsSdk;

class HouseInterstitial : public InterstitialAd,
                          public std::enable_shared_from_this<HouseInterstitial> {
public:
    HouseInterstitial(HouseAdsSdk& sdk, int promotion) : promotion(promotion), sdk_(sdk) {}
    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded; }
    // Shows only a loaded advert, and each one once.
    void Show() override;

    const int promotion;
    std::atomic<bool> loaded{false};

private:
    HouseAdsSdk& sdk_;
    bool shown_ = false;
};

}  // namespace platform::ads
