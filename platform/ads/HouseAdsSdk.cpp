/*
 * Ties the house adverts together: it deals out promotions, picks load latencies and owns the
 * screen, the video and the thread they share. Adverts it creates keep a reference to it, so it
 * must outlive them.
 */
#include "platform/ads/HouseAdsSdk.h"

#include <algorithm>

#include "platform/ads/HouseBanner.h"
#include "platform/ads/HouseInterstitial.h"

namespace platform::ads {

HouseAdsSdk::HouseAdsSdk(HouseAdsSettings settings, std::vector<Promotion> promotions)
    : settings_(settings),
      promotions_(std::move(promotions)),
      random_(settings.seed),
      video_(*this),
      screen_(*this) {
    // One blank promotion stands in for an empty list, so the remainders taken below never divide
    // by zero.
    if (promotions_.empty()) promotions_.push_back({});
    engine::Overlays::Add(screen_);
}

HouseAdsSdk::~HouseAdsSdk() {
    // Taken off the overlays before the members go, so no frame reaches a destroyed screen.
    engine::Overlays::Remove(screen_);
}

std::shared_ptr<BannerView> HouseAdsSdk::CreateBannerView(const std::string&, AdSize, AdPosition) {
    auto banner = std::make_shared<HouseBanner>(*this, NextPromotion());
    screen_.AddBanner(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> HouseAdsSdk::CreateInterstitialAd(const std::string&) {
    return std::make_shared<HouseInterstitial>(*this, NextPromotion());
}

// A desktop has no advertising identifier: the answer says so, from the package's thread.
void HouseAdsSdk::RequestAdvertisingId(AdvertisingIdCallback callback) {
    thread_.Post([callback = std::move(callback)] {
        callback("", false, "this desktop has no advertising identifier");
    });
}

// Wraps round the list, so callers may count past its end: with three promotions, index 4 gives 1.
const Promotion& HouseAdsSdk::promotion(int index) const {
    return promotions_[size_t(index) % promotions_.size()];
}

int HouseAdsSdk::NextPromotion() {
    return nextPromotion_++ % static_cast<int>(promotions_.size());
}

// The lock guards the generator, whose state changes with every draw. Limits are put in order
// first: a minimum of 2 with a maximum of 1.2 gives 2.
double HouseAdsSdk::NextLatency() {
    std::lock_guard hold(randomLock_);
    double lo = std::max(0.0, settings_.minLoadSeconds);
    double hi = std::max(lo, settings_.maxLoadSeconds);
    return std::uniform_real_distribution<double>(lo, hi)(random_);
}

}  // namespace platform::ads
