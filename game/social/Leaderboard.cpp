#include "game/social/Leaderboard.h"

#include "game/core/Util.h"
#include "game/social/Watch.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"

using platform::services::GameServices;

namespace {
// WATCH on the local leaderboard: a tape that cannot be shown leaves the leaderboard up with a
// message over it.
void WatchReplay(const engine::ScoreRow& row) {
    std::string refusal;
    if (Watch::Get().Start(row.replay, refusal) || refusal.empty()) return;
    if (auto* board = Leaderboard::instance.get()) board->showLeaderboard();
    Util::ShowPopUp("Replay", refusal);
}
}  // namespace

void Leaderboard::OnCreate() {
    if (instance) {
        engine::Destroy(object());
        return;
    }
    scene().KeepAcrossReload(object());
    instance = this;
    initialize();
    signIn();
}

void Leaderboard::initialize() {
    GameServices::Get().Activate();
    leaderboardIdToUse = googlePlayLeaderboardID;
    if (auto* local = dynamic_cast<platform::services::LocalGameServices*>(&GameServices::Get()))
        local->screen().onWatch = WatchReplay;
}

// The answer may come after this object is gone; it then has nowhere to go.
void Leaderboard::signIn() {
    Ref<Leaderboard> self = this;
    GameServices::Get().Authenticate([self](bool success) {
        if (auto* board = self.get()) board->isLogged = success;
    });
}

// A replayed game reports nothing: its score is only the check that it is the recorded game.
void Leaderboard::reportScore(int64_t score) {
    if (Watch::Get().replaying()) return Watch::Get().Reported(score);
    GameServices::Get().ReportScore(
        score, leaderboardIdToUse, [](bool) {}, Watch::Get().TakeTape(score));
}

void Leaderboard::showLeaderboard() {
    GameServices::Get().ShowLeaderboard(leaderboardIdToUse);
}
