// What the house adverts put on the screen: the banner strip along the bottom while a banner
// is visible (the game is drawn above it), and a full-screen advert while one is shown, which
// takes all input and holds the game still. An interstitial can be closed after a few seconds,
// with its close button or Escape; a rewarded video at any time, with its reward only at the
// end of its countdown. Frame thread only; the events go out on the package's thread.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Overlay.h"

namespace platform::ads {

class HouseAdsSdk;
class HouseBanner;
class HouseInterstitial;

class HouseAdsScreen : public engine::Overlay {
public:
    enum class Showing { Nothing, Interstitial, RewardedVideo };

    explicit HouseAdsScreen(HouseAdsSdk& sdk) : sdk_(sdk) {}

    void AddBanner(std::weak_ptr<HouseBanner> banner) { banners_.push_back(std::move(banner)); }
    void Present(std::shared_ptr<HouseInterstitial> interstitial);

    Showing showing() const { return showing_; }
    bool closable() const;
    float secondsShown() const { return shownFor_; }
    // A rewarded video has run to its end.
    bool rewardEarned() const { return rewarded_; }

    int layer() const override { return 50; }
    bool modal() const override { return showing_ != Showing::Nothing; }
    int reservedBottom() const override;
    void Tick(const engine::InputState& input, float realSeconds) override;
    void Draw(engine::Painter& painter) override;

private:
    struct CloseBox {
        float x, y, size;  // pixels, y down
    };
    static CloseBox CloseBoxFor(int width, int height);
    HouseBanner* VisibleBanner() const;
    void PresentVideo();
    void Close();
    void DrawBanner(engine::Painter& painter, const HouseBanner& banner);
    void DrawAdvert(engine::Painter& painter);

    HouseAdsSdk& sdk_;
    std::vector<std::weak_ptr<HouseBanner>> banners_;
    Showing showing_ = Showing::Nothing;
    std::shared_ptr<HouseInterstitial> interstitial_;
    int promotion_ = 0;
    float shownFor_ = 0;
    bool rewarded_ = false;
    float clock_ = 0;  // real seconds, for the animations
    int screenHeight_ = 960;
};

}  // namespace platform::ads
