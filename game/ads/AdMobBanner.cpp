/*
 * Creates a banner view, starts its load and hides it during construction, so it stays hidden
 * until Show is called.
 */
#include "game/ads/AdMobBanner.h"

#include "platform/ads/AdsSdk.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

using namespace platform::ads;

AdMobBanner::AdMobBanner(std::string adUnitID, AdPosition position)
    : position(position), adUnitID(std::move(adUnitID)) {
    // RequestBanner reads adUnitID and position, so it can run only once both members are
    // initialised.
    banner = RequestBanner();
    banner->Hide();
}

std::shared_ptr<BannerView> AdMobBanner::RequestBanner() {
    auto view = AdsSdk::Get().CreateBannerView(adUnitID, AdSize::Banner, position);
    view->LoadAd(AdRequest::Builder().Build());
    return view;
}

void AdMobBanner::Show() {
    banner->Show();
}

void AdMobBanner::Hide() {
    banner->Hide();
}

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
