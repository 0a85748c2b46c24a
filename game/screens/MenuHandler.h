// Switches the screens. Showing a screen activates its scene object (its canvas then plays the
// entry animation); none of these hides another screen: the caller hides the one it leaves.
#pragma once

#include "game/core/Engine.h"

class BuyBallMenu;
class GameFinished;
class GameSelectMenu;
class GamePlay;

class MenuHandler : public Component {
public:
    ZINTRA_COMPONENT(MenuHandler)
    static inline Ref<MenuHandler> instance;

    Ref<BuyBallMenu> buyBallMenu;
    Ref<GameFinished> gameFinished;
    Ref<GameSelectMenu> gameSelect;
    Ref<GamePlay> gamePlay;

    // Virtual so that session tests can stand in for the screens.
    virtual void ShowIGamePlayUI();
    virtual void ShowGameOverUI();
    void HideGameOverGUI();
    void ShowBuyBallUI();
    void ShowGameSelectUI();

    void OnCreate() override { instance = this; }
    ZINTRA_REFS(buyBallMenu, gameFinished, gameSelect, gamePlay)
};
