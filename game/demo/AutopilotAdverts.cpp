#include "game/demo/AutopilotAdverts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Overlay.h"
#include "game/ads/AdNetworksManager.h"
#include "game/demo/FindButton.h"
#include "game/session/ZintraGameManger.h"
#include "platform/dialogs/DialogLayout.h"
#include "platform/dialogs/DialogScreen.h"

using Zintra::Assets::AllInOneAdnetworks::AdNetworksManager;

namespace {
// A rewarded video runs 15 s; a whole one is closed a moment after its end.
constexpr double kWholeVideoSeconds = 16;
constexpr double kEarlyCloseSeconds = 3;
constexpr double kDialogReadSeconds = 1.5;
// Taps come every 20 frames: the button has popped in after a few, and is given up after more.
constexpr int kTriesBeforeTap = 3;
constexpr int kTriesAtMost = 15;
}  // namespace

bool AutopilotAdverts::Handle(engine::InputState& state, double realSeconds, uint64_t frame) {
    auto press = [&state](engine::Key key) { state.keysDown[static_cast<int>(key)] = true; };
    if (engine::Overlays::AnyModal()) advertSeconds_ += realSeconds;
    if (const auto* dialog = platform::dialogs::DialogScreen::Get().top()) {
        dialogSeconds_ += realSeconds;
        if (dialogSeconds_ > kDialogReadSeconds && !TapLater(*dialog, state))
            press(engine::Key::Enter);
        return true;
    }
    dialogSeconds_ = 0;
    laterDown_ = false;
    AdNetworksManager* ads = AdNetworksManager::instance.get();
    bool interstitial = ads && ads->IsShowingInterstitial();
    bool video = ads && ads->IsShowingRewardedVideo();
    if (!interstitial && !video) {
        plan_ = VideoPlan::None;
        advertSeconds_ = 0;
        return false;
    }
    double wait = 0;  // an interstitial: Escape waits for its close button by itself
    if (video) {
        if (plan_ == VideoPlan::None) {
            dice_ = dice_ * 1664525u + 1013904223u;
            plan_ = (dice_ >> 16) % 3 == 0 ? VideoPlan::CloseEarly : VideoPlan::ToTheEnd;
        }
        wait = plan_ == VideoPlan::CloseEarly ? kEarlyCloseSeconds : kWholeVideoSeconds;
    }
    if (advertSeconds_ > wait && frame % 30 == 0) press(engine::Key::Escape);
    return true;
}

// The rating prompt is asked "Later", so the demo goes on showing it: down on the button, then up.
bool AutopilotAdverts::TapLater(const platform::dialogs::Dialog& dialog,
                                engine::InputState& state) {
    auto layout =
        platform::dialogs::DialogLayout::For(dialog, state.screenWidth, state.screenHeight);
    for (size_t i = 0; i < dialog.buttons.size() && i < layout.buttons.size(); ++i) {
        if (dialog.buttons[i].label != "Later") continue;
        const auto& b = layout.buttons[i];
        state.pointerPosition = {b.x + b.w / 2, float(state.screenHeight) - (b.y + b.h / 2), 0};
        state.pointerDown = !laterDown_;
        state.pointerUp = laterDown_;
        state.pointerHeld = !laterDown_;
        laterDown_ = !laterDown_;
        return true;
    }
    return false;
}

engine::Button* AutopilotAdverts::FreeCoins(engine::SceneObject& gameOver, bool& wait) {
    wait = false;
    ZintraGameManger* manager = ZintraGameManger::instance.get();
    int game = manager ? manager->TotalGamesPlayed() : 0;
    if (game % 2 == 0 || coinsAskedInGame_ == game) return nullptr;
    engine::Button* coins = FindButton(gameOver, "FreeCoinsButton");
    // A press makes it unpressable; a tap that missed is tried again.
    if (!coins || !coins->pressable || ++tries_ > kTriesAtMost) {
        coinsAskedInGame_ = game;
        tries_ = 0;
        return nullptr;
    }
    wait = true;
    return tries_ > kTriesBeforeTap && coins->isActiveAndEnabled() ? coins : nullptr;
}
