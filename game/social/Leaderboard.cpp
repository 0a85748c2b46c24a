#include "game/social/Leaderboard.h"

#include "platform/services/GameServices.h"

using platform::services::GameServices;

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
}

// The answer may come after this object is gone; it then has nowhere to go.
void Leaderboard::signIn() {
    Ref<Leaderboard> self = this;
    GameServices::Get().Authenticate([self](bool success) {
        if (auto* board = self.get()) board->isLogged = success;
    });
}

void Leaderboard::reportScore(int64_t score) {
    GameServices::Get().ReportScore(score, leaderboardIdToUse, [](bool) {});
}

void Leaderboard::showLeaderboard() {
    GameServices::Get().ShowLeaderboard(leaderboardIdToUse);
}
