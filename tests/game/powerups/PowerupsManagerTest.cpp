// The power-up manager: buying with special points, arming by id and by key, the count-down
// in scaled time and the price labels.
#include <gtest/gtest.h>

#include "engine/ui/UIText.h"
#include "game/powerups/PowerupsScene.h"

using engine::Key;

namespace {

// What arming left behind, to compare whole states at once.
struct Armed {
    float shooter = 0, blocker = 0, heavy = 0;
    bool doubleStick = false;
    size_t balls = 1;
    bool operator==(const Armed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Armed& a) {
    return os << "{shooter " << a.shooter << ", blocker " << a.blocker << ", heavy " << a.heavy
              << ", doubleStick " << a.doubleStick << ", balls " << a.balls << "}";
}

// Durations apart from each other and from the default, so a crossed wire shows.
constexpr float kShooter = 4, kBlocker = 6, kHeavy = 8;

class PowerupsManagerTest : public powerups_test::PowerupsScene {
protected:
    void SetUp() override {
        PowerupsScene::SetUp();
        Fresh();
    }
    // A new scene with one ball in play and the test's durations and costs.
    void Fresh() {
        BuildGame();
        manager->ShooterTimer = kShooter;
        manager->BlockTimer = kBlocker;
        manager->HeavyTimer = kHeavy;
        manager->doubleBallCost = 7;
        manager->shooterCost = 5;
        manager->blockerCost = 3;
        balls->AddNewBall(Vector{1, 2});
    }
    Armed State() const {
        return {manager->shooter_tmr, manager->blocker_tmr, manager->heavy_tmr,
                manager->doubleStick, balls->ballList.size()};
    }
};

TEST_F(PowerupsManagerTest, RegistersItselfOnCreation) {
    EXPECT_EQ(PowerupsManager::instance.get(), manager);
}

struct BuyCase {
    int number;
    int balance;
    int balanceAfter;
    Armed armed;
};

TEST_F(PowerupsManagerTest, BuyPowerUpChargesTheCostWhenTheBalanceCoversIt) {
    const BuyCase cases[] = {
        {0, 7, 0, {.balls = 2}},  // exactly the cost is enough
        {0, 6, 6, {}},            // one short: nothing happens
        {1, 5, 0, {.shooter = kShooter}},
        {1, 4, 4, {}},
        {2, 3, 0, {.blocker = kBlocker}},
        {2, 100, 97, {.blocker = kBlocker}},
        {3, 1000, 1000, {}},  // the heavy ball and the stopper are not for sale
        {4, 1000, 1000, {}},
        {-1, 1000, 1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("number " + std::to_string(c.number) + ", balance " +
                     std::to_string(c.balance));
        Fresh();
        scores->specialPoints(c.balance);

        manager->BuyPowerUp(c.number);

        EXPECT_EQ(scores->specialPoints(), c.balanceAfter);
        EXPECT_EQ(State(), c.armed);
    }
}

TEST_F(PowerupsManagerTest, BuyingAgainWithNothingLeftDoesNothing) {
    scores->specialPoints(5);
    manager->BuyPowerUp(1);
    manager->shooter_tmr = 1;  // partly run down
    manager->BuyPowerUp(1);
    EXPECT_EQ(scores->specialPoints(), 0);
    EXPECT_EQ(manager->shooter_tmr, 1);
}

TEST_F(PowerupsManagerTest, BuyingARunningPowerUpRestartsItAndChargesAgain) {
    scores->specialPoints(10);
    manager->BuyPowerUp(1);
    Seconds(1);
    ASSERT_LT(manager->shooter_tmr, kShooter);
    manager->BuyPowerUp(1);
    EXPECT_EQ(manager->shooter_tmr, kShooter);
    EXPECT_EQ(scores->specialPoints(), 0);
}

TEST_F(PowerupsManagerTest, ActivatePowerUpArmsByIdAndIgnoresOthers) {
    const std::pair<int, Armed> cases[] = {
        {0, {.balls = 2}},
        {1, {.shooter = kShooter}},
        {2, {.blocker = kBlocker}},
        {3, {.heavy = kHeavy}},
        {4, {.doubleStick = true}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& [id, armed] : cases) {
        SCOPED_TRACE("id " + std::to_string(id));
        Fresh();
        scores->specialPoints(50);

        manager->ActivatePowerUp(id);

        EXPECT_EQ(State(), armed);
        EXPECT_EQ(scores->specialPoints(), 50);  // arming by id is free
    }
}

TEST_F(PowerupsManagerTest, ArmingSetsTheFullDurationAndNeverAddsToWhatIsLeft) {
    manager->ActivatePowerUp(2);
    manager->blocker_tmr = 2;
    manager->ActivatePowerUp(2);
    EXPECT_EQ(manager->blocker_tmr, kBlocker);

    manager->ActivatePowerUp(4);
    manager->ActivatePowerUp(4);
    EXPECT_TRUE(manager->doubleStick);
}

TEST_F(PowerupsManagerTest, DigitKeysArmForFreeAndSeveralMayGoDownTogether) {
    const std::pair<std::vector<Key>, Armed> cases[] = {
        {{Key::Digit1}, {.balls = 2}},
        {{Key::Digit2}, {.shooter = kShooter}},
        {{Key::Digit3}, {.blocker = kBlocker}},
        {{Key::Digit4}, {.heavy = kHeavy}},
        {{Key::Digit5}, {.doubleStick = true}},
        {{Key::Digit2, Key::Digit3, Key::Digit4},
         {.shooter = kShooter, .blocker = kBlocker, .heavy = kHeavy}},
    };
    for (const auto& [keys, armed] : cases) {
        SCOPED_TRACE("first key " + std::to_string(static_cast<int>(keys.front())));
        Fresh();
        scores->specialPoints(50);

        // Armed after the frame's count-down, so a timer is still full when the frame ends.
        PressKeys(keys);

        EXPECT_EQ(State(), armed);
        EXPECT_EQ(scores->specialPoints(), 50);
    }
}

struct CountDownCase {
    double frameSeconds;
    float timeScale;
    int framesRunning;  // frames after arming in which the timer is still above 0
};

TEST_F(PowerupsManagerTest, TimersCountDownInScaledTimeAndKeepTheirLastValue) {
    const CountDownCase cases[] = {
        {0.25, 1, 19},    // reaches exactly 0 in frame 20
        {0.25, 0.5, 39},  // slow motion: 5 s of game time take 10 s
        {0.3, 1, 16},     // overshoots to a small negative value in frame 17
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frameSeconds) + " s, scale " +
                     std::to_string(c.timeScale));
        Fresh();
        backend.frameSeconds_ = c.frameSeconds;
        engine::Time::timeScale = c.timeScale;
        manager->ShooterTimer = manager->BlockTimer = manager->HeavyTimer = 5;
        manager->ActivatePowerUp(1);
        manager->ActivatePowerUp(2);
        manager->ActivatePowerUp(3);

        Frames(c.framesRunning);
        EXPECT_GT(manager->shooter_tmr, 0);
        EXPECT_GT(manager->blocker_tmr, 0);
        EXPECT_GT(manager->heavy_tmr, 0);
        Frames(1);
        float endedAt = manager->shooter_tmr;
        EXPECT_LE(endedAt, 0);
        EXPECT_GT(endedAt, -c.frameSeconds * c.timeScale);
        EXPECT_EQ(manager->blocker_tmr, endedAt);
        EXPECT_EQ(manager->heavy_tmr, endedAt);
        Frames(10);
        EXPECT_EQ(manager->shooter_tmr, endedAt);  // idle timers are left alone
        engine::Time::timeScale = 1;
    }
}

TEST_F(PowerupsManagerTest, PriceLabelsShowTheCostsAsPlainIntegers) {
    BuildGame([this](engine::Scene& s) {
        manager->doublePrice_txt = &s.CreateObject("double").AddComponent<engine::UIText>();
        manager->shooterPrice_txt = &s.CreateObject("shooter").AddComponent<engine::UIText>();
        manager->blockerPrice_txt = &s.CreateObject("blocker").AddComponent<engine::UIText>();
        manager->doubleBallCost = 1250;
        manager->shooterCost = 40;  // blockerCost left unset
    });
    Frames(1);
    EXPECT_EQ(manager->doublePrice_txt->text, "1250");
    EXPECT_EQ(manager->shooterPrice_txt->text, "40");
    EXPECT_EQ(manager->blockerPrice_txt->text, "0");
    manager->shooterCost = 45;
    Frames(1);
    EXPECT_EQ(manager->shooterPrice_txt->text, "45");
}

TEST_F(PowerupsManagerTest, WithoutScoreKeeperOrDoubleBallNothingIsBoughtOrAdded) {
    loop.reset();
    scene.reset();
    Build([this](engine::Scene& s) {
        manager = &s.CreateObject("powerups").AddComponent<PowerupsManager>();
    });
    manager->BuyPowerUp(1);
    manager->BuyPowerUp(2);
    EXPECT_EQ(manager->shooter_tmr, 0);
    EXPECT_EQ(manager->blocker_tmr, 0);
    // No double ball beside the manager and no labels: must pass quietly.
    manager->ActivatePowerUp(0);
    PressKeys({Key::Digit1});
}

}  // namespace
