// The leaderboard: signs the player in to the game services when the game starts, reports the
// final score of every game and opens the services' leaderboard screen on request. Kept across
// scene loads; a later copy removes itself.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Engine.h"

class Leaderboard : public Component {
public:
    ZINTRA_COMPONENT(Leaderboard)
    static inline Ref<Leaderboard> instance;

    std::string googlePlayLeaderboardID;
    std::string gameCenterLeaderboardID;  // the other phone platform's; this build never reads it

    virtual void reportScore(int64_t score);
    virtual void showLeaderboard();

    void OnCreate() override;

    bool signedIn() const { return isLogged; }

protected:
    bool isLogged = false;

private:
    void initialize();
    void signIn();

    std::string leaderboardIdToUse;
};
