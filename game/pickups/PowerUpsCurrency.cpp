/*
 * Pays a fixed 10 through the session once the base has removed the pickup.
 */
#include "game/pickups/PowerUpsCurrency.h"

#include "game/session/MainGameHandler.h"

void PowerUpsCurrency::OnTriggerEnter(engine::Collider& other) {
    if (taken()) return;
    BonusPowers::OnTriggerEnter(other);
    if (auto* session = MainGameHandler::instance.get()) session->RecieveCurrency(10);
}
