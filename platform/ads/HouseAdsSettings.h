// How the house adverts behave: how long a load takes, whether loads fail (only when asked,
// to try the game without adverts to show), how long an interstitial keeps its close button
// back and how long a rewarded video runs.
#pragma once

#include <cstdint>

namespace platform::ads {

struct HouseAdsSettings {
    double minLoadSeconds = 0.3;  // real time, on the package's thread
    double maxLoadSeconds = 1.2;
    bool failLoads = false;
    float interstitialCloseAfter = 3;  // seconds on screen
    float videoSeconds = 15;
    int bannerHeight = 44;  // pixels of a 960-pixel-high screen
    uint64_t seed = 0x5EED;
};

}  // namespace platform::ads
