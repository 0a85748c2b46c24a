// The advert manager. Arrives with the adverts; until a scene carries one, `instance` stays
// empty and no advert is asked for.
#pragma once

#include <functional>

#include "game/core/Engine.h"

namespace Zintra::Assets::AllInOneAdnetworks {

class AdNetworksManager : public Component {
public:
    static inline Ref<AdNetworksManager> instance;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(std::function<void()> onAdClosed) = 0;
};

}  // namespace Zintra::Assets::AllInOneAdnetworks
