// Holds the store page address of the game and opens it on request; the main menu's rate
// button reads the address from here.
#pragma once

#include <string>

#include "game/core/Engine.h"

class GameRatingHandler : public Component {
public:
    ZINTRA_COMPONENT(GameRatingHandler)
    // The newest one wins: each scene load brings its own.
    static inline Ref<GameRatingHandler> instance;

    std::string androidAppStoreUrl;
    std::string iOSAppStoreUrl;  // the other phone platform's page; this build never opens it

    void rateGame();

    void OnCreate() override { instance = this; }
};
