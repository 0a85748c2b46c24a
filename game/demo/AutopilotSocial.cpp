#include "game/demo/AutopilotSocial.h"

#include "game/demo/FindButton.h"
#include "game/session/ZintraGameManger.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"

namespace {
constexpr double kReadSeconds = 2.5;

platform::services::LeaderboardScreen* Screen() {
    auto* local = dynamic_cast<platform::services::LocalGameServices*>(
        &platform::services::GameServices::Get());
    return local ? &local->screen() : nullptr;
}
}  // namespace

bool AutopilotSocial::Handle(engine::InputState& state, double realSeconds) {
    auto* screen = Screen();
    if (!screen || !screen->isOpen()) {
        openSeconds_ = 0;
        return false;
    }
    openSeconds_ += realSeconds;
    if (openSeconds_ > kReadSeconds) state.keysDown[static_cast<int>(engine::Key::Escape)] = true;
    return true;
}

engine::Button* AutopilotSocial::ScoresButton(engine::SceneObject& gameOver) {
    ZintraGameManger* manager = ZintraGameManger::instance.get();
    int game = manager ? manager->TotalGamesPlayed() : 0;
    if (game % 3 != 0 || openedInGame_ == game) return nullptr;
    engine::Button* scores = FindButton(gameOver, "ScoreboardButton");
    if (!scores || !scores->pressable || !scores->isActiveAndEnabled()) return nullptr;
    openedInGame_ = game;
    return scores;
}
