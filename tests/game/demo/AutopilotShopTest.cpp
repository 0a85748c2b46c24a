// The autopilot's trips to the ball shop: with coins enough it buys the cheapest skin it lacks
// before it plays, wears it in the game, and then plays on; with too few it plays at once.
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"
#include "game/shop/BuyBallHandler.h"

namespace {

struct Outcome {
    std::vector<std::string> bought;
    std::string worn;
    int coins = 0;
    bool ballsWearIt = false;
};

// Runs the autopilot from the first launch until its first game has been going for a second.
Outcome FirstGame(int coins) {
    engine::Time::Reset();
    engine::Prefs::Close();
    engine::Input::Publish(engine::InputState{});
    engine::Prefs::SetInt(ScoreHandler::kSpecialPointsKey, coins);
    engine::HeadlessBackend headless;
    Autopilot pilot(headless);
    Outcome out;
    pilot.shopper.onBuy = [&out](const std::string& name, int) { out.bought.push_back(name); };
    GameRunner run(pilot, 7);
    double playingSince = -1;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        run.Frame();
        auto* manager = ZintraGameManger::instance.get();
        if (manager && manager->gameState == ZintraGameManger::GameState::game && playingSince < 0)
            playingSince = engine::Time::time;
        if (playingSince >= 0 && engine::Time::time - playingSince > 1) break;
    }
    EXPECT_GE(playingSince, 0) << "no game started";
    BuyBallHandler* shop = BuyBallHandler::instance.get();
    out.worn = shop && shop->shopItemToUse ? shop->shopItemToUse->object().name : "";
    out.coins = ScoreHandler::instance->specialPoints();
    auto& balls = HeroBallHandler::instance->ballList;
    out.ballsWearIt = !balls.empty();
    for (auto& ball : balls)
        out.ballsWearIt &= ball->graphics->sprite == shop->shopItemToUse->sprite->sprite;
    engine::Prefs::Close();
    return out;
}

TEST(AutopilotShopTest, BuysTheCheapestSkinItCanAffordAndWearsItInTheGame) {
    Outcome rich = FirstGame(50);  // enough for the 30-coin skin, not for two
    EXPECT_EQ(rich.bought, std::vector<std::string>{"TANGERINE"});
    EXPECT_EQ(rich.worn, "TANGERINE");
    EXPECT_EQ(rich.coins, 20);
    EXPECT_TRUE(rich.ballsWearIt);

    Outcome poor = FirstGame(29);
    EXPECT_TRUE(poor.bought.empty());
    EXPECT_EQ(poor.worn, "PEARL");
    EXPECT_EQ(poor.coins, 29);
}

}  // namespace
