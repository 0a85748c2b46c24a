#include "game/powerups/PowerupsManager.h"

#include <string>

#include "engine/input/Input.h"
#include "game/powerups/PowerUp_DoubleBall.h"
#include "game/session/ScoreHandler.h"

using engine::Input;
using engine::Key;
using engine::Time;

static_assert(static_cast<int>(Key::Digit5) - static_cast<int>(Key::Digit1) == 4,
              "the digit keys follow each other");

void PowerupsManager::ActivatePowerUp(int32_t pwrupID) {
    switch (pwrupID) {
        case 0:
            ActivateAddBall();
            break;
        case 1:
            shooter_tmr = ShooterTimer;
            break;
        case 2:
            blocker_tmr = BlockTimer;
            break;
        case 3:
            heavy_tmr = HeavyTimer;
            break;
        case 4:
            doubleStick = true;
            break;
        default:
            break;
    }
}

int32_t PowerupsManager::CostOf(int32_t number) const {
    // The three power-ups for sale share their numbers with the arming ids.
    const int32_t costs[] = {doubleBallCost, shooterCost, blockerCost};
    return number < 0 || number > 2 ? -1 : costs[number];
}

void PowerupsManager::BuyPowerUp(int32_t number) {
    const int32_t cost = CostOf(number);
    if (cost < 0) return;
    auto* scores = ScoreHandler::instance.get();
    if (!scores || cost > scores->specialPoints()) return;
    ActivatePowerUp(number);
    // Charged after arming, against the balance as it stands then.
    scores->specialPoints(scores->specialPoints() - cost);
}

void PowerupsManager::Update() {
    // Scaled time, so slow motion stretches the power-ups too. No clamping: an idle timer keeps
    // the small negative value it ended on.
    for (float* timer : {&shooter_tmr, &blocker_tmr, &heavy_tmr})
        if (*timer > 0) *timer -= Time::deltaTime;

    // Developer keys 1 to 5 arm the power-ups 0 to 4, free of charge; several may go down in
    // one frame.
    for (int32_t id = 0; id < 5; ++id)
        if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Digit1) + id)))
            ActivatePowerUp(id);
}

void PowerupsManager::LateUpdate() {
    if (auto* label = doublePrice_txt.get()) label->text = std::to_string(doubleBallCost);
    if (auto* label = shooterPrice_txt.get()) label->text = std::to_string(shooterCost);
    if (auto* label = blockerPrice_txt.get()) label->text = std::to_string(blockerCost);
}

void PowerupsManager::ActivateAddBall() {
    if (auto* doubleBall = GetComponent<PowerUp_DoubleBall>()) doubleBall->Activate();
}
