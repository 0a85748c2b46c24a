// A banner view of the advertising package: made once, loaded once, then shown and hidden.
// It fetches and refreshes its advert by itself.
#pragma once

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Hiding keeps the view for a later show.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace platform::ads
