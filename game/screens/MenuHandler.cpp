/*
 * Switches screens by activating their objects. Showing one does not hide another, so the screen
 * being left has to deactivate itself, as the menu and game-over buttons do before opening the
 * shop.
 */
#include "game/screens/MenuHandler.h"

#include "game/screens/GameFinished.h"
#include "game/screens/GamePlay.h"
#include "game/screens/GameSelectMenu.h"
#include "game/session/ZintraGameManger.h"
#include "game/shop/BuyBallHandler.h"
#include "game/shop/BuyBallMenu.h"

namespace {
template <class T>
void Show(const Ref<T>& screen, bool shown) {
    if (T* s = screen.get()) s->object().SetActive(shown);
}
}  // namespace

void MenuHandler::ShowIGamePlayUI() {
    Show(gamePlay, true);
}

void MenuHandler::ShowGameOverUI() {
    Show(gameFinished, true);
}

void MenuHandler::HideGameOverGUI() {
    Show(gameFinished, false);
}

void MenuHandler::ShowBuyBallUI() {
    // The shop opens through its own handler, not by activating a screen here.
    if (auto* shop = BuyBallHandler::instance.get()) shop->Activate();
}

void MenuHandler::ShowGameSelectUI() {
    if (auto* manager = ZintraGameManger::instance.get())
        manager->gameState = ZintraGameManger::GameState::menu;
    Show(gameSelect, true);
}
