// The autopilot's trips to the ball shop, so the demo shows the shop and the skins in play:
// from the main menu or the game-over screen it opens the shop whenever it can afford a skin
// it lacks (and every few games just to look), buys the cheapest such skin, wears it, and
// goes back. It only decides; the autopilot taps and presses for it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shop/BuyItem.h"

class AutopilotShopper {
public:
    bool enabled = true;
    // Opens the shop at least this often, in games, even with nothing to buy (0: only to buy).
    int lookEveryGames = 5;
    // Told of every purchase: the skin's name and price.
    std::function<void(const std::string&, int)> onBuy;

    struct Action {
        engine::Button* tap = nullptr;
        std::optional<engine::Key> key;
    };

    void GameStarted();
    // On a menu screen: its ball-shop button when a visit is due, else null.
    engine::Button* ShopButton(engine::SceneObject& screen);
    // In the shop: the next step (a key to step the row, or a button of the shop screen).
    Action InShop();

private:
    static BuyItem* CheapestAffordableLocked();
    static Action StepTowards(BuyItem& target);

    bool visited_ = false;  // in the time between two games
    int gamesSinceVisit_ = 0;
    Ref<BuyItem> wear_;  // bought on this visit, to be worn
};
