// The main menu: the best score and the number of games played under the scene's labels, and
// the play, ball-shop and rate buttons.
#pragma once

#include <string>

#include "engine/ui/UIText.h"
#include "game/core/Engine.h"

class GameSelectMenu : public Component {
public:
    ZINTRA_COMPONENT(GameSelectMenu)
    static inline Ref<GameSelectMenu> instance;

    Ref<engine::UIText> highscoreText;
    Ref<engine::UIText> gamesPlayedText;
    std::string originalHighScoreText;
    std::string originalGamesPlayedText;
    // A short line that says when the store page could not be opened; hidden otherwise.
    Ref<engine::UIText> messageText;
    float messageSeconds = 2.5f;

    // Set when play was pressed in a scene whose game was already over: that scene reloads,
    // and the fresh scene's menu takes it on its first frame and starts the game on its first
    // update. Kept across the reload because it is static.
    static inline bool startGameAfterReload = false;

    void OnPlayButtonClick();
    void OnBuyBallButtonClick();
    void OnRateButtonClick();

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    ZINTRA_REFS(highscoreText, gamesPlayedText, messageText)

private:
    void StartGameAndLeave();
    void ShowMessage();
    bool startGameOnFirstUpdate_ = false;
    float messageLeft_ = 0;  // real seconds the message stays
};
