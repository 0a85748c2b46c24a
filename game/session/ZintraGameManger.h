// Holds the game state, counts the games played, starts a game and runs the delayed
// game-over sequence that hands over to the screens, the leaderboard and the adverts.
#pragma once

#include <cstdint>

#include "game/core/Engine.h"

class ZintraGameManger : public Component {
public:
    ZINTRA_COMPONENT(ZintraGameManger)
    static inline Ref<ZintraGameManger> instance;
    static constexpr const char* kGamesPlayedKey = "NUMBER_OF_GAMES";

    enum class GameState : int32_t { menu = 0, game = 1, gameover = 2, shop = 3 };

    GameState gameState = GameState::menu;

    int TotalGamesPlayed() const;
    void TotalGamesPlayed(int value);

    void StartGame();
    void GameOver(float delay);
    void RefreshScore(bool refreshScore);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine GameOverRoutine(float delay);
};
