// The playfield's narrow door into the session: score, currency, the start of the spawn loop
// and a game over that happens only once.
#pragma once

#include "game/core/Engine.h"

class MainGameHandler : public Component {
public:
    ZINTRA_COMPONENT(MainGameHandler)
    static inline Ref<MainGameHandler> instance;

    bool isGameOver = false;

    void StartGame();
    void IncreaseScore(int val);
    void RecieveCurrency(int val);
    void GameOver();

    void OnCreate() override { instance = this; }
};
