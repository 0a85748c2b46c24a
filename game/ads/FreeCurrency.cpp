/*
 * Turns one press into one request for a rewarded video, and the answer into points or a message.
 * The press sets clicked_, from which Update renews the spent look every frame; the answer may
 * come much later, so it finds the button through a Ref.
 */
#include "game/ads/FreeCurrency.h"

#include "engine/ui/UIGraphic.h"
#include "game/ads/AdNetworksManager.h"
#include "game/core/Saturating.h"
#include "game/core/Util.h"
#include "game/screens/MenuSound.h"
#include "game/session/ScoreHandler.h"
#include "platform/AppInfo.h"

using Zintra::Assets::AllInOneAdnetworks::AdNetworksManager;

int FreeCurrency::coinToReward() const {
    // Keeps equal or reversed bounds away from the draw; the default 10 and 31 pay 10 to 30.
    if (maxCoinsToReward <= minCoinsToReward) return minCoinsToReward;
    return engine::Random::Range(minCoinsToReward, maxCoinsToReward);
}

engine::Button* FreeCurrency::button() {
    if (!_button) _button = GetComponent<engine::Button>();
    return _button.get();
}

void FreeCurrency::OnClick() {
    if (clicked_) return;
    clicked_ = true;
    PlayMenuClick();
    if (auto* ads = AdNetworksManager::instance.get()) {
        Ref<FreeCurrency> self = this;
        ads->ShowRewardedVideo([self](bool watched) {
            FreeCurrency* coins = self.get();
            if (!coins) return;  // the scene was reloaded meanwhile
            if (watched)
                coins->OnVideoWatched();
            else
                coins->OnVideoSkipped();
        });
    }
    // Runs without an ads manager too, so the press is spent either way.
    if (auto* b = button()) b->pressable = false;
}

void FreeCurrency::OnVideoWatched() {
    if (auto* scores = ScoreHandler::instance.get())
        scores->specialPoints(SaturatingAdd(scores->specialPoints(), coinToReward()));
}

void FreeCurrency::OnVideoSkipped() {
    Util::ShowPopUp(platform::ProductName(), kSkippedMessage);
}

// Faded, so that it looks as spent as it is.
void FreeCurrency::Update() {
    if (!clicked_) return;
    if (auto* b = button()) b->pressable = false;
    if (auto* face = GetComponent<engine::UIGraphic>()) face->alpha = kSpentAlpha;
}
