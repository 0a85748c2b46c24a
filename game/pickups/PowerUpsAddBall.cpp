/*
 * Adds its ball after the base handler, testing taken() before that call makes it true.
 */
#include "game/pickups/PowerUpsAddBall.h"

#include "game/playfield/HeroBallHandler.h"

void PowerUpsAddBall::OnTriggerEnter(engine::Collider& other) {
    if (taken()) return;
    BonusPowers::OnTriggerEnter(other);
    if (auto* balls = HeroBallHandler::instance.get()) balls->AddNewBall(transform().position());
}
