/*
 * Turns the wheel and keys into a step of one item and moves the row by shifting its holder. A
 * step is measured from the selected item, and is dropped while the pointer is held or the row
 * still coasts.
 */
#include "game/shop/ShopDesktopInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/shop/BallMoveHandler.h"
#include "game/shop/BuyBallHandler.h"
#include "game/shop/BuyBallMenu.h"
#include "game/shop/BuyItemHolder.h"

using engine::Input;
using engine::Key;

void ShopDesktopInput::Update() {
    if (Input::GetKeyDown(Key::Escape)) {
        if (auto* screen = BuyBallMenu::instance.get()) screen->OnBackButtonClick();
        return;
    }
    // Scrolling down moves on to the next item, as it moves on down a list.
    int direction = Input::wheel() < 0 ? 1 : Input::wheel() > 0 ? -1 : 0;
    // The keys override the wheel, and Left wins if both are pressed in one frame.
    if (Input::GetKeyDown(Key::Right)) direction = 1;
    if (Input::GetKeyDown(Key::Left)) direction = -1;
    if (direction != 0) Step(direction);
}

void ShopDesktopInput::Step(int direction) {
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    BuyItemHolder* holder = BuyItemHolder::instance.get();
    const BallMoveHandler* swipe = BallMoveHandler::instance.get();
    // A drag or a coast in progress owns the row.
    if (!shop || !holder || Input::pointerHeld() || (swipe && swipe->scrollPower != 0)) return;
    auto& items = shop->shopItems;
    auto at = std::find(items.begin(), items.end(), shop->selectedItem);
    if (at == items.end()) return;
    long next = (at - items.begin()) + direction;
    if (next < 0 || next >= static_cast<long>(items.size())) return;
    BuyItem* neighbour = items[static_cast<size_t>(next)].get();
    if (!neighbour) return;
    // Negative for a neighbour on the right, so the row moves left: one 200 to the right moves the
    // row by -120 and ends 80 from the centre.
    float offset = shop->centerScreen.x - neighbour->transform().position().x;
    shop->resizeAllItems();
    Vector position = holder->transform().position();
    position.x += offset * stepJump;
    holder->transform().position(position);
}
