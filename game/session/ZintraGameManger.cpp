/*
 * Takes a game from start to end. StartGame resets the score, counts the game and brings up the
 * play screen before it starts the playfield through MainGameHandler. The end comes back from
 * MainGameHandler into GameOver, which runs the closing steps as a coroutine so that they can
 * wait. The ball shop shares gameState: it replaces the value while open and puts it back on
 * closing.
 */
#include "game/session/ZintraGameManger.h"

#include "game/ads/AdNetworksManager.h"
#include "game/audio/SoundsManager.h"
#include "game/core/Saturating.h"
#include "game/screens/GamePlay.h"
#include "game/screens/MenuHandler.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/social/Leaderboard.h"

using Zintra::Assets::AllInOneAdnetworks::AdNetworksManager;

void ZintraGameManger::OnCreate() {
    instance = this;
}

void ZintraGameManger::OnFirstFrame() {
    engine::Time::targetFrameRate = 60;
}

int ZintraGameManger::TotalGamesPlayed() const {
    return engine::Prefs::GetInt(kGamesPlayedKey, 0);
}

void ZintraGameManger::TotalGamesPlayed(int value) {
    engine::Prefs::SetInt(kGamesPlayedKey, value);
}

void ZintraGameManger::RefreshScore(bool refreshScore) {
    if (!refreshScore) return;
    if (auto* scores = ScoreHandler::instance.get()) scores->reset();
}

void ZintraGameManger::StartGame() {
    RefreshScore(true);
    TotalGamesPlayed(SaturatingAdd(TotalGamesPlayed(), 1));
    if (auto* menus = MenuHandler::instance.get()) menus->ShowIGamePlayUI();
    if (auto* ads = AdNetworksManager::instance.get()) ads->ShowBanner();
    // Set before the playfield starts, so whatever the spawn loop runs already finds the game
    // state.
    gameState = GameState::game;
    if (auto* main = MainGameHandler::instance.get()) main->StartGame();
}

void ZintraGameManger::GameOver(float delay) {
    StartRoutine(GameOverRoutine(delay));
}

Routine ZintraGameManger::GameOverRoutine(float delay) {
    // The state changes at once; the sound, the score report and the screens wait for the delay.
    gameState = GameState::gameover;
    co_await Wait::Seconds(delay);
    if (auto* sounds = SoundsManager::instance.get()) sounds->PlayGameOverSound();
    if (auto* ads = AdNetworksManager::instance.get()) ads->HideBanner();
    if (auto* board = Leaderboard::instance.get()) {
        // Read after the delay, so points scored during it are still reported.
        int score = ScoreHandler::instance ? ScoreHandler::instance->score() : 0;
        board->reportScore(static_cast<int64_t>(score));
    }
    if (auto* menus = MenuHandler::instance.get()) menus->ShowGameOverUI();
    // ShowGameOverUI does not hide the play screen, so it is switched off here.
    if (auto* hud = GamePlay::instance.get()) hud->object().SetActive(false);
    if (auto* ads = AdNetworksManager::instance.get())
        ads->ShowInterstitial([] { engine::Log::Write("Interstitial Closed"); });
}
