#include "game/screens/GameSelectMenu.h"

#include <algorithm>
#include <string>

#include "game/screens/MenuHandler.h"
#include "game/screens/MenuSound.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/social/GameRatingHandler.h"
#include "platform/store/Store.h"

namespace {

// One game per scene load: after game over (reached back through the shop) the field, the
// balls and the game-over door are spent, and only a reload gives a playable game.
bool GameAlreadyOver() {
    auto* main = MainGameHandler::instance.get();
    auto* finish = GameFinishedManager::instance.get();
    return (main && main->isGameOver) || (finish && finish->gameOver);
}

}  // namespace

void GameSelectMenu::OnCreate() {
    instance = this;
    if (auto* text = highscoreText.get()) originalHighScoreText = text->text;
    if (auto* text = gamesPlayedText.get()) originalGamesPlayedText = text->text;
}

void GameSelectMenu::OnFirstFrame() {
    // Only a menu of the fresh scene has a first frame after the request.
    startGameOnFirstUpdate_ = startGameAfterReload;
    startGameAfterReload = false;
    if (auto* text = messageText.get()) text->alpha = 0;
}

void GameSelectMenu::Update() {
    if (startGameOnFirstUpdate_) {
        // After every first frame, so the fresh field is laid before the game starts.
        startGameOnFirstUpdate_ = false;
        StartGameAndLeave();
        return;
    }
    if (auto* text = highscoreText.get()) {
        int best = ScoreHandler::instance ? ScoreHandler::instance->highScore() : 0;
        text->text = originalHighScoreText + std::to_string(best);
    }
    if (auto* text = gamesPlayedText.get()) {
        int games = ZintraGameManger::instance ? ZintraGameManger::instance->TotalGamesPlayed() : 0;
        text->text = originalGamesPlayedText + std::to_string(games);
    }
    if (auto* text = messageText.get(); text && messageLeft_ > 0) {
        messageLeft_ -= engine::Time::unscaledDeltaTime;
        text->alpha = std::clamp(messageLeft_ / 0.4f, 0.f, 1.f);  // fades out at the end
    }
}

void GameSelectMenu::OnPlayButtonClick() {
    PlayMenuClick();
    if (GameAlreadyOver()) {
        startGameAfterReload = true;
        scene().Reload();
        return;
    }
    StartGameAndLeave();
}

void GameSelectMenu::StartGameAndLeave() {
    if (auto* manager = ZintraGameManger::instance.get()) manager->StartGame();
    object().SetActive(false);
}

void GameSelectMenu::OnBuyBallButtonClick() {
    PlayMenuClick();
    object().SetActive(false);
    if (auto* menus = MenuHandler::instance.get()) menus->ShowBuyBallUI();
}

void GameSelectMenu::OnRateButtonClick() {
    PlayMenuClick();
    if (auto* rating = GameRatingHandler::instance.get())
        if (!platform::Store::Get().OpenUrl(rating->androidAppStoreUrl)) ShowMessage();
}

void GameSelectMenu::ShowMessage() {
    messageLeft_ = messageSeconds;
    if (auto* text = messageText.get()) text->alpha = 1;
}
