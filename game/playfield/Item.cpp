/*
 * Turns contacts into lost life and score, and removes the object once its life is gone.
 */
#include "game/playfield/Item.h"

#include "game/powerups/PowerupsManager.h"
#include "game/session/MainGameHandler.h"

void Item::Damage() {
    life -= 1;
    if (auto* main = MainGameHandler::instance.get()) main->IncreaseScore(1);
    // The heavy ball takes a second point of life but scores no second point.
    auto* powerups = PowerupsManager::instance.get();
    if (powerups && powerups->heavy_tmr > 0) life -= 1;
}

void Item::Destruction() {
    if (auto* effect = destructionEffect.get()) {
        SceneObject& copy = engine::Instantiate(*effect, transform().position(), 0);
        engine::Destroy(copy, 3);
    }
    engine::Destroy(object());
}

void Item::OnContact(const engine::Contact&) {
    if (destroyed) return;
    Damage();
    // Not a test for zero: a heavy hit on a life of 1 leaves -1.
    if (life <= 0) {
        // Set before Destruction so that further contacts neither score nor spawn a second effect.
        destroyed = true;
        Destruction();
    }
}
