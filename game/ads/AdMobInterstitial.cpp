/*
 * Keeps an interstitial requested ahead of need and reports its closing. Show presents the current
 * advert, then requests a replacement with its own closed subscription; the handler queues the
 * caller's callback on the dispatcher.
 */
#include "game/ads/AdMobInterstitial.h"

#include "platform/ads/AdsSdk.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

using namespace platform::ads;

std::shared_ptr<AdMobInterstitial> AdMobInterstitial::Create(
    std::string adUnitID, AllInOneMainThreadDispatcher* dispatcher) {
    std::shared_ptr<AdMobInterstitial> wrapper(
        new AdMobInterstitial(std::move(adUnitID), dispatcher));
    // Requested only once a shared pointer owns the wrapper, because weak_from_this in the closed
    // handler would otherwise give an empty pointer.
    wrapper->RequestNewInterstitial();
    return wrapper;
}

AdMobInterstitial::AdMobInterstitial(std::string adUnitID, AllInOneMainThreadDispatcher* dispatcher)
    : adUnitID(std::move(adUnitID)), mainThreadDispatcher(dispatcher) {}

AdMobInterstitial::~AdMobInterstitial() {
    // The stored pointers are weak, so adverts already gone are skipped.
    for (const Subscription& s : subscriptions_)
        if (auto ad = s.ad.lock()) ad->OnAdClosed.Unsubscribe(s.token);
}

void AdMobInterstitial::RequestNewInterstitial() {
    std::shared_ptr<InterstitialAd> fresh = AdsSdk::Get().CreateInterstitialAd(adUnitID);
    fresh->LoadAd(AdRequest::Builder().Build());
    InitializeEvents(fresh);
    // Drops this wrapper's reference to the previous advert; its subscription entry does not keep
    // it alive.
    interstitial = fresh;
}

void AdMobInterstitial::InitializeEvents(const std::shared_ptr<InterstitialAd>& ad) {
    // Clears entries of vanished adverts, so the list does not grow with every show.
    std::erase_if(subscriptions_, [](const Subscription& s) { return s.ad.expired(); });
    int token = ad->OnAdClosed.Subscribe([this](const void* sender, const EventArgs& args) {
        HandleInterstitialClosed(sender, args);
    });
    subscriptions_.push_back({ad, token});
}

// The shown object is no longer ours to keep: the package holds it until it has closed, and
// its closed subscription still answers then.
void AdMobInterstitial::Show(std::function<void()> onAdClosed) {
    isShowing = true;
    interstitial->Show();
    this->onAdClosed = std::move(onAdClosed);
    RequestNewInterstitial();
}

void AdMobInterstitial::HandleInterstitialClosed(const void*, const EventArgs&) {
    if (!mainThreadDispatcher) return;
    std::weak_ptr<AdMobInterstitial> self = weak_from_this();
    mainThreadDispatcher->Enqueue([self] {
        auto wrapper = self.lock();
        if (!wrapper) return;
        // The callback runs before the flag clears, so isShowing still reads true inside it.
        if (wrapper->onAdClosed) wrapper->onAdClosed();
        wrapper->isShowing = false;
    });
}

bool AdMobInterstitial::IsLoaded() const {
    return interstitial->IsLoaded();
}

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
