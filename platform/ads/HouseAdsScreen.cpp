/*
 * Runs and paints the house adverts on the frame thread. Tick advances the clocks, starts a
 * requested video once it has loaded, grants its reward and handles closing; Draw then paints from
 * the state Tick left. One advert at most is up at a time, held in showing_, and shownFor_ drives
 * its close delay, countdown and animation alike. Events are posted to the package's thread rather
 * than raised here, so the game's handlers run outside Tick.
 */
#include "platform/ads/HouseAdsScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/HouseAdsSdk.h"
#include "platform/ads/HouseBanner.h"
#include "platform/ads/HouseInterstitial.h"
#include "platform/draw/Shapes.h"

namespace platform::ads {

using engine::Colour;
using engine::Key;
using engine::TextAlign;

namespace {
const Colour kWhite{1, 1, 1, 1};
const Colour kDim{1, 1, 1, 0.72f};
const Colour kBadge{0.98f, 0.78f, 0.2f, 1};
const Colour kShade{0, 0, 0, 0.35f};
constexpr float kBannerRotation = 20;  // seconds a banner shows one promotion

// Blends from a at t = 0 to b at t = 1; the result is opaque whatever the alphas of the two.
Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
}  // namespace

void HouseAdsScreen::Present(std::shared_ptr<HouseInterstitial> interstitial) {
    if (showing_ != Showing::Nothing) return;
    interstitial_ = std::move(interstitial);
    // Taken from the advert itself, so it shows the promotion it was created with. The time
    // restarts below, and the close delay counts from this moment.
    promotion_ = interstitial_->promotion;
    showing_ = Showing::Interstitial;
    shownFor_ = 0;
}

// Called from Tick once the video is both requested and loaded. Clearing both flags uses up the
// load: another showing needs a new load and a new request.
void HouseAdsScreen::PresentVideo() {
    HouseRewardedVideo& video = sdk_.video();
    video.showRequested = false;
    video.loaded = false;
    promotion_ = sdk_.NextPromotion();
    showing_ = Showing::RewardedVideo;
    shownFor_ = 0;
    rewarded_ = false;
    // One task raises both events, so started comes straight after opening. The reference stays
    // good because the package stops its thread before its video goes.
    sdk_.thread().Post([&video] {
        video.OnAdOpening.Raise(&video, {});
        video.OnAdStarted.Raise(&video, {});
    });
}

bool HouseAdsScreen::closable() const {
    switch (showing_) {
        case Showing::Interstitial:
            return shownFor_ >= sdk_.settings().interstitialCloseAfter;
        case Showing::RewardedVideo:
            return true;  // early, for nothing
        case Showing::Nothing:
            break;
    }
    return false;
}

// The advert goes from the screen now; its closed event follows on the package's thread.
void HouseAdsScreen::Close() {
    if (showing_ == Showing::Interstitial) {
        // The task takes over the screen's share of the advert, which keeps it alive until its
        // closed event has been raised, even if the game has let go of it.
        std::shared_ptr<HouseInterstitial> ad = std::move(interstitial_);
        sdk_.thread().Post([ad] { ad->OnAdClosed.Raise(ad.get(), {}); });
    } else if (showing_ == Showing::RewardedVideo) {
        HouseRewardedVideo& video = sdk_.video();
        sdk_.thread().Post([&video] { video.OnAdClosed.Raise(&video, {}); });
    }
    showing_ = Showing::Nothing;
}

// Scales with the tighter side of a 540 by 960 layout. At exactly that size the unit is 1 and the
// box is 56 pixels wide, at x = 540 - 56 - 16 = 468 and y = 16.
HouseAdsScreen::CloseBox HouseAdsScreen::CloseBoxFor(int width, int height) {
    float unit = std::min(float(width) / 540, float(height) / 960);
    float size = 56 * unit;
    return {float(width) - size - 16 * unit, 16 * unit, size};
}

// The first banner in order of creation that is still alive and visible; a later one shows only
// when those before it are hidden or gone.
HouseBanner* HouseAdsScreen::VisibleBanner() const {
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->visible) return banner.get();
    return nullptr;
}

// Depends on visibility, not on loading, so the strip keeps its height while an advert is on its
// way. With the default 44 and a screen 1920 high it is 44 * 1920 / 960 = 88 pixels.
int HouseAdsScreen::reservedBottom() const {
    if (!VisibleBanner()) return 0;
    return static_cast<int>(std::lround(sdk_.settings().bannerHeight * screenHeight_ / 960.0));
}

void HouseAdsScreen::Tick(const engine::InputState& input, float realSeconds) {
    clock_ += realSeconds;
    screenHeight_ = input.screenHeight;
    // Banners are held weakly; those the game has dropped leave the list here.
    std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
    if (showing_ == Showing::Nothing) {
        if (sdk_.video().showRequested && sdk_.video().loaded) PresentVideo();
        // A video started in this frame begins counting with the next one.
        return;
    }
    shownFor_ += realSeconds;
    // rewarded_ makes sure the reward is posted once per showing. This comes before the close
    // check, so when both fall in one frame the reward is posted ahead of the closed event.
    if (showing_ == Showing::RewardedVideo && !rewarded_ &&
        shownFor_ >= sdk_.settings().videoSeconds) {
        rewarded_ = true;
        HouseRewardedVideo& video = sdk_.video();
        sdk_.thread().Post([&video] {
            Reward reward;
            reward.Type = "coins";
            reward.Amount = 1;
            video.OnAdRewarded.Raise(&video, reward);
        });
    }
    if (!closable()) return;
    bool close = input.keysDown[int(Key::Escape)];
    if (input.pointerDown) {
        CloseBox box = CloseBoxFor(input.screenWidth, input.screenHeight);
        float x = input.pointerPosition.x;
        // The pointer's y runs upward and the box's downward: at height 960, a pointer at 900
        // becomes 60.
        float y = float(input.screenHeight) - input.pointerPosition.y;
        // On a 540 by 960 screen the slack is 14 pixels, so the box answers from x 454 to 538 and
        // from y 2 to 86.
        float slack = box.size * 0.25f;  // a finger is wider than the cross
        close |= x >= box.x - slack && x <= box.x + box.size + slack && y >= box.y - slack &&
                 y <= box.y + box.size + slack;
    }
    if (close) Close();
}

void HouseAdsScreen::Draw(engine::Painter& painter) {
    if (HouseBanner* banner = VisibleBanner()) DrawBanner(painter, *banner);
    if (showing_ != Showing::Nothing) DrawAdvert(painter);
}

void HouseAdsScreen::DrawBanner(engine::Painter& painter, const HouseBanner& banner) {
    float w = float(painter.width()), h = float(painter.height());
    float strip = float(reservedBottom());
    float top = h - strip;
    // Not loaded yet, or never: a plain dark strip fills the space already kept from the game.
    if (!banner.loaded) {
        draw::FillRect(painter, {0, top, w, strip}, {0.08f, 0.08f, 0.1f, 1});
        return;
    }
    // Moves on one promotion every 20 seconds. With a banner made for promotion 1 and the clock at
    // 45, int(2.25) adds 2 and asks for 3, which the package wraps to its list.
    const Promotion& p = sdk_.promotion(banner.promotion + int(clock_ / kBannerRotation));
    draw::FillRect(painter, {0, top, w, strip}, p.background);
    draw::FillRect(painter, {0, top, w, std::max(1.f, strip * 0.05f)}, p.accent);
    float art = strip * 0.8f;
    if (p.art)
        draw::DrawImage(painter, {strip * 0.3f, top + strip * 0.1f, art, art}, *p.art, kWhite);
    float textX = strip * 0.45f + art;
    painter.DrawText(p.title, textX, top + strip * 0.34f, strip * 0.36f, kWhite, TextAlign::Left,
                     true);
    painter.DrawText(p.line, textX, top + strip * 0.72f, strip * 0.28f, kDim, TextAlign::Left,
                     false);
    float badge = strip * 0.42f;
    draw::FillRoundRect(painter, {w - badge * 1.6f - 6, top + 6, badge * 1.6f, badge}, badge / 4,
                        kBadge);
    painter.DrawText("Ad", w - badge * 0.8f - 6, top + 6 + badge / 2, badge * 0.8f,
                     {0.1f, 0.08f, 0.1f, 1}, TextAlign::Center, true);
}

void HouseAdsScreen::DrawAdvert(engine::Painter& painter) {
    const Promotion& p = sdk_.promotion(promotion_);
    float w = float(painter.width()), h = float(painter.height());
    float unit = std::min(w / 540, h / 960);
    bool video = showing_ == Showing::RewardedVideo;
    float t = shownFor_;
    // The background breathes between the promotion's colours.
    float glow = 0.5f + 0.5f * std::sin(t * 1.3f);
    draw::FillRect(painter, {0, 0, w, h}, Mix(p.background, p.accent, 0.12f * glow));
    // Rings rising behind the picture.
    for (int i = 0; i < 3; ++i) {
        // Three rings a third of a cycle apart, each taking 2.5 seconds to grow from 120 to 380
        // units while it fades out. At t = 1 their phases are about 0.4, 0.73 and 0.07.
        float phase = std::fmod(t * 0.4f + float(i) / 3, 1.f);
        float r = (120 + 260 * phase) * unit;
        Colour ring = p.accent;
        ring.a = 0.25f * (1 - phase);
        draw::FillRoundRect(painter, {w / 2 - r, h * 0.4f - r, 2 * r, 2 * r}, r, ring);
    }
    if (p.art) {
        float size = (220 + 14 * std::sin(t * 2.2f)) * unit;
        float bob = 12 * unit * std::sin(t * 1.7f);
        draw::DrawImage(painter, {w / 2 - size / 2, h * 0.4f - size / 2 + bob, size, size}, *p.art,
                        kWhite);
    }
    painter.DrawText(p.title, w / 2, h * 0.64f, 44 * unit, kWhite, TextAlign::Center, true);
    painter.DrawText(p.line, w / 2, h * 0.7f, 26 * unit, kDim, TextAlign::Center, false);
    draw::FillRoundRect(painter, {16 * unit, 16 * unit, 64 * unit, 34 * unit}, 8 * unit, kBadge);
    painter.DrawText("Ad", 48 * unit, 33 * unit, 24 * unit, {0.1f, 0.08f, 0.1f, 1},
                     TextAlign::Center, true);

    CloseBox box = CloseBoxFor(painter.width(), painter.height());
    if (closable()) {
        draw::FillRoundRect(painter, {box.x, box.y, box.size, box.size}, box.size / 2, kShade);
        painter.DrawText("X", box.x + box.size / 2, box.y + box.size / 2, box.size * 0.55f, kWhite,
                         TextAlign::Center, true);
    } else {
        // Reached only by an interstitial, as a video can be closed at any time. Rounding up keeps
        // the number at 1 or more until the cross appears: 3 - 0.5 gives 3.
        int left = int(std::ceil(sdk_.settings().interstitialCloseAfter - t));
        painter.DrawText("Close in " + std::to_string(left), box.x + box.size, box.y + box.size / 2,
                         22 * unit, kDim, TextAlign::Right, false);
    }
    if (!video) return;
    // The floor keeps the division below away from zero when the settings give no length.
    float length = std::max(0.1f, sdk_.settings().videoSeconds);
    float done = std::clamp(t / length, 0.f, 1.f);
    draw::Rect bar{40 * unit, h - 120 * unit, w - 80 * unit, 14 * unit};
    draw::FillRoundRect(painter, bar, bar.h / 2, kShade);
    draw::FillRoundRect(painter, {bar.x, bar.y, bar.w * done, bar.h}, bar.h / 2, p.accent);
    // Follows rewarded_, the flag set as the reward is posted. Before that it rounds up: 4.2
    // seconds into 15 shows 11.
    std::string caption = rewarded_
                              ? "Reward earned! Close to collect it"
                              : "Reward in " + std::to_string(int(std::ceil(length - t))) + " s";
    painter.DrawText(caption, w / 2, bar.y - 30 * unit, 26 * unit, kWhite, TextAlign::Center, true);
}

}  // namespace platform::ads
