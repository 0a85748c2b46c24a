/*
 * Answers every request with an object that does nothing, so the game can run the same calls
 * without checking for null. Load and show calls have no effect and raise no events.
 */
#include "platform/ads/NoAdsSdk.h"

namespace platform::ads {
namespace {

struct SilentBanner : BannerView {
    void LoadAd(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
};

struct SilentInterstitial : InterstitialAd {
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

struct SilentRewardedVideo : RewardBasedVideoAd {
    void LoadAd(const AdRequest&, const std::string&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

}  // namespace

std::shared_ptr<BannerView> NoAdsSdk::CreateBannerView(const std::string&, AdSize, AdPosition) {
    return std::make_shared<SilentBanner>();
}

std::shared_ptr<InterstitialAd> NoAdsSdk::CreateInterstitialAd(const std::string&) {
    return std::make_shared<SilentInterstitial>();
}

// One object for the process, made on the first call.
RewardBasedVideoAd& NoAdsSdk::RewardBasedVideo() {
    static SilentRewardedVideo video;
    return video;
}

// Answers before returning, on the caller's own thread, so the callback must be ready to run
// inside the request.
void NoAdsSdk::RequestAdvertisingId(AdvertisingIdCallback callback) {
    callback("", false, "no advertising service on this device");
}

}  // namespace platform::ads
