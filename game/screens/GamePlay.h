// The in-game display: this game's score, the special points and the best score, as bare
// numbers, refreshed after every frame's updates so the frame's hits are counted.
#pragma once

#include "engine/ui/UIText.h"
#include "game/core/Engine.h"

class GamePlay : public Component {
public:
    ZINTRA_COMPONENT(GamePlay)
    static inline Ref<GamePlay> instance;

    Ref<engine::UIText> scoreText;
    Ref<engine::UIText> specialPointsText;
    Ref<engine::UIText> highscoreText;

    void OnCreate() override { instance = this; }
    void LateUpdate() override;
    ZINTRA_REFS(scoreText, specialPointsText, highscoreText)
};
