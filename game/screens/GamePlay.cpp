/*
 * Copies the three figures from the score handler every frame; without a handler the texts keep
 * what they last showed, and unset texts are skipped.
 */
#include "game/screens/GamePlay.h"

#include <string>

#include "game/session/ScoreHandler.h"

void GamePlay::LateUpdate() {
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (!scores) return;
    if (auto* text = scoreText.get()) text->text = std::to_string(scores->score());
    if (auto* text = specialPointsText.get()) text->text = std::to_string(scores->specialPoints());
    if (auto* text = highscoreText.get()) text->text = std::to_string(scores->highScore());
}
