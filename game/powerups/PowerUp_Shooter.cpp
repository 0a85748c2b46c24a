#include "game/powerups/PowerUp_Shooter.h"

#include "game/playfield/BallStopper.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/powerups/PowerupsManager.h"

namespace {

bool ShooterRunning() {
    auto* powerups = PowerupsManager::instance.get();
    return powerups && powerups->shooter_tmr > 0;
}

}  // namespace

void PowerUp_Shooter::OnFirstFrame() {
    StartRoutine(shootRoutine());
}

Routine PowerUp_Shooter::shootRoutine() {
    for (;;) {
        // Tested at the end of the frame, after the manager's count-down and any arming, so
        // the first shot leaves in the very frame the shooter was armed.
        do co_await Wait::EndOfFrame();
        while (!ShooterRunning());
        // Re-arming during the wait adds no shot; it only keeps the series going.
        do {
            Shoot();
            co_await Wait::Seconds(1.5f);
        } while (ShooterRunning());
    }
}

void PowerUp_Shooter::Shoot() {
    auto* shot = tripleBalls.get();
    auto* stopper = BallStopper::instance.get();
    auto* balls = HeroBallHandler::instance.get();
    if (!shot || !stopper || !balls || !balls->spawnPoint) return;
    Vector spawn = balls->spawnPoint->transform().position();
    Vector at{stopper->transform().position().x, spawn.y, spawn.z};
    engine::Instantiate(*shot, at, shot->transform().rotation());
}
