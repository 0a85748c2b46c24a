/*
 * Passes playfield events on to the session component that handles them, and drops them when that
 * component is absent.
 */
#include "game/session/MainGameHandler.h"

#include "game/core/Saturating.h"
#include "game/session/PlayManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"

void MainGameHandler::StartGame() {
    if (auto* play = PlayManager::instance.get()) play->OnBeginGame();
}

void MainGameHandler::IncreaseScore(int val) {
    // Goes through the score setter, which also updates the lifetime score and the high score.
    if (auto* scores = ScoreHandler::instance.get())
        scores->score(SaturatingAdd(scores->score(), val));
}

void MainGameHandler::RecieveCurrency(int val) {
    if (auto* scores = ScoreHandler::instance.get())
        scores->specialPoints(SaturatingAdd(scores->specialPoints(), val));
}

void MainGameHandler::GameOver() {
    if (isGameOver) return;
    // Set before the hand-over, so a repeated call cannot start a second game-over sequence.
    isGameOver = true;
    if (auto* manager = ZintraGameManger::instance.get()) manager->GameOver(1.f);
}
