// The game-over screen: the score just made, the best score and the special points, with the
// ball-shop, scoreboard, share and play buttons. Play reloads the scene for the next game.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/core/Engine.h"
#include "game/core/Event.h"

class GameFinished : public Component {
public:
    ZINTRA_COMPONENT(GameFinished)

    Ref<engine::UIText> scoreText;
    Ref<engine::UIText> highScoreText;
    Ref<engine::UIText> diamondText;
    // Shown while the game just ended beat the best score that was stored when it began.
    Ref<SceneObject> newBest;
    // Placed on the screen by the scene; the game itself never touches them.
    Ref<engine::UIText> coinText;
    Ref<engine::Button> GetCoinButton;
    Event<> onGetCoinVideoEntirelyWatched;
    Event<> onGetCoinVideoSkipped;

    void OnBuyBallClick();
    void OnScoreboardButtonClick();
    void OnShareButtonClick();
    void OnPlayButtonClick();
    void Deactivate();

    void Update() override;
    ZINTRA_REFS(scoreText, highScoreText, diamondText, newBest, coinText, GetCoinButton)
};
