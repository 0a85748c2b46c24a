// The interstitial wrapper: there is always one advert loading or ready; showing it requests
// the next into a fresh object. The closed event comes on the package's thread and is handed
// to the dispatcher, so the caller's callback runs on the frame thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AllInOneMainThreadDispatcher.h"
#include "platform/ads/InterstitialAd.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

class AdMobInterstitial : public std::enable_shared_from_this<AdMobInterstitial> {
public:
    // Owned through a shared pointer: queued work holds a weak one, so a wrapper gone before
    // the drain is skipped there.
    static std::shared_ptr<AdMobInterstitial> Create(std::string adUnitID,
                                                     AllInOneMainThreadDispatcher* dispatcher);
    // Leaves every advert it subscribed to; returns once no handler of it is running.
    ~AdMobInterstitial();
    AdMobInterstitial(const AdMobInterstitial&) = delete;
    AdMobInterstitial& operator=(const AdMobInterstitial&) = delete;

    void InitializeEvents(const std::shared_ptr<platform::ads::InterstitialAd>& ad);
    void Show(std::function<void()> onAdClosed);
    // The package's thread.
    void HandleInterstitialClosed(const void* sender, const platform::ads::EventArgs& args);
    bool IsLoaded() const;

    // Written on the frame thread, read anywhere.
    std::atomic<bool> isShowing{false};

private:
    AdMobInterstitial(std::string adUnitID, AllInOneMainThreadDispatcher* dispatcher);
    void RequestNewInterstitial();

    struct Subscription {
        std::weak_ptr<platform::ads::InterstitialAd> ad;
        int token;
    };
    std::string adUnitID;
    std::shared_ptr<platform::ads::InterstitialAd> interstitial;
    std::function<void()> onAdClosed;
    AllInOneMainThreadDispatcher* mainThreadDispatcher;
    std::vector<Subscription> subscriptions_;
};

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
