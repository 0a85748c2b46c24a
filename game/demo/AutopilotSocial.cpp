/*
 * Plays the leaderboard by writing into the input state. ScoresButton picks the game in which to
 * open it, then Handle waits out the reading time and either taps a replay or presses Escape. The
 * parity of looks_ chooses between the two, and watchDown_ carries a tap across two calls.
 */
#include "game/demo/AutopilotSocial.h"

#include "game/demo/FindButton.h"
#include "game/session/ZintraGameManger.h"
#include "platform/services/GameServices.h"
#include "platform/services/LeaderboardLayout.h"
#include "platform/services/LocalGameServices.h"

namespace {
constexpr double kReadSeconds = 2.5;

platform::services::LeaderboardScreen* Screen() {
    // Only the local services have a screen to drive; with others Handle returns false.
    auto* local = dynamic_cast<platform::services::LocalGameServices*>(
        &platform::services::GameServices::Get());
    return local ? &local->screen() : nullptr;
}
}  // namespace

bool AutopilotSocial::Handle(engine::InputState& state, double realSeconds) {
    auto* screen = Screen();
    if (!screen || !screen->isOpen()) {
        // Each opening then gets its full reading time.
        openSeconds_ = 0;
        return false;
    }
    openSeconds_ += realSeconds;
    if (openSeconds_ <= kReadSeconds) return true;
    // Every other look it watches the best game that keeps a replay.
    if (looks_ % 2 == 1 && TapWatch(*screen, state)) return true;
    state.keysDown[static_cast<int>(engine::Key::Escape)] = true;
    ++looks_;
    return true;
}

bool AutopilotSocial::TapWatch(const platform::services::LeaderboardScreen& screen,
                               engine::InputState& state) {
    for (size_t i = 0; i < screen.lines().size(); ++i) {
        if (!screen.watchable(i)) continue;
        auto layout = platform::services::LeaderboardLayout::For(
            screen.lines().size(), state.screenWidth, state.screenHeight);
        const auto& b = layout.watch[i];
        // Centre of the button, with y flipped: height 800, b.y 100 and b.h 40 give 680.
        state.pointerPosition = {b.x + b.w / 2, float(state.screenHeight) - (b.y + b.h / 2), 0};
        state.pointerDown = !watchDown_;
        state.pointerHeld = !watchDown_;
        state.pointerUp = watchDown_;
        // Counted on the release only, so looks_ stays odd between press and release.
        if (watchDown_) ++looks_;
        watchDown_ = !watchDown_;
        return true;
    }
    return false;
}

engine::Button* AutopilotSocial::ScoresButton(engine::SceneObject& gameOver) {
    ZintraGameManger* manager = ZintraGameManger::instance.get();
    int game = manager ? manager->TotalGamesPlayed() : 0;
    if (game % 3 != 0 || openedInGame_ == game) return nullptr;
    engine::Button* scores = FindButton(gameOver, "ScoreboardButton");
    if (!scores || !scores->pressable || !scores->isActiveAndEnabled()) return nullptr;
    // Noted only once the button takes taps, so earlier calls try again.
    openedInGame_ = game;
    return scores;
}
