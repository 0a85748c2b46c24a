// Owns the state of a game's power-ups: three timers, the enlarged-stopper switch and the
// double ball. Pickups, buy buttons and the developer keys arm them; the effect components
// and the balls, bricks and stopper read this state every frame.
#pragma once

#include <cstdint>

#include "engine/ui/UIText.h"
#include "game/core/Engine.h"

class PowerupsManager : public Component {
public:
    ZINTRA_COMPONENT(PowerupsManager)
    static inline Ref<PowerupsManager> instance;

    float BlockTimer = 5;
    float ShooterTimer = 5;
    float HeavyTimer = 5;
    bool doubleStick = false;
    int32_t doubleBallCost = 0;
    int32_t shooterCost = 0;
    int32_t blockerCost = 0;
    // The price labels under the HUD's buy buttons.
    Ref<engine::UIText> doublePrice_txt;
    Ref<engine::UIText> shooterPrice_txt;
    Ref<engine::UIText> blockerPrice_txt;
    // A timer counts as running while strictly above 0; it is not clamped at 0.
    float shooter_tmr = 0;
    float blocker_tmr = 0;
    float heavy_tmr = 0;

    void ActivatePowerUp(int32_t pwrupID);
    void BuyPowerUp(int32_t number);
    // The price of a power-up for sale (0 double ball, 1 shooter, 2 blocker); -1 for others.
    int32_t CostOf(int32_t number) const;

    void OnCreate() override { instance = this; }
    void Update() override;
    void LateUpdate() override;
    ZINTRA_REFS(doublePrice_txt, shooterPrice_txt, blockerPrice_txt)

private:
    void ActivateAddBall();
};
