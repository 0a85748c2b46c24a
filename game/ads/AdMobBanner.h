// The game's one banner view: requested once when the adapter is made, hidden at once, then
// shown and hidden as the game asks.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/BannerView.h"

namespace Zintra::Assets::AllInOneAdnetworks::Admob {

class AdMobBanner {
public:
    AdMobBanner(std::string adUnitID, platform::ads::AdPosition position);

    void Show();
    void Hide();

    std::shared_ptr<platform::ads::BannerView> banner;
    platform::ads::AdPosition position;
    std::string adUnitID;

private:
    std::shared_ptr<platform::ads::BannerView> RequestBanner();
};

}  // namespace Zintra::Assets::AllInOneAdnetworks::Admob
