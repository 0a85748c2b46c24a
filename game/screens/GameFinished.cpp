#include "game/screens/GameFinished.h"

#include <string>

#include "game/screens/MenuHandler.h"
#include "game/screens/MenuSound.h"
#include "game/session/ScoreHandler.h"
#include "game/social/Leaderboard.h"
#include "game/social/ShareManager.h"

void GameFinished::Update() {
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (!scores) return;
    if (auto* text = scoreText.get()) text->text = std::to_string(scores->score());
    if (auto* text = highScoreText.get()) text->text = std::to_string(scores->highScore());
    if (auto* text = diamondText.get()) text->text = std::to_string(scores->specialPoints());
    // The score moves the stored best as it passes it, so the flag of that moment tells.
    if (SceneObject* badge = newBest.get()) {
        bool beaten = scores->highscoreScoredInThisSession && scores->score() > 0;
        if (badge->activeSelf() != beaten) badge->SetActive(beaten);
    }
}

void GameFinished::OnBuyBallClick() {
    PlayMenuClick();
    Deactivate();
    if (auto* menus = MenuHandler::instance.get()) menus->ShowBuyBallUI();
}

void GameFinished::OnScoreboardButtonClick() {
    PlayMenuClick();
    if (auto* board = Leaderboard::instance.get()) board->showLeaderboard();
}

void GameFinished::OnShareButtonClick() {
    PlayMenuClick();
    if (auto* sharing = ShareManager::instance.get()) sharing->share();
}

// No click: the reload follows at once and the sound would be cut.
void GameFinished::OnPlayButtonClick() {
    scene().Reload();
}

void GameFinished::Deactivate() {
    object().SetActive(false);
}
