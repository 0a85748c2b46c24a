/*
 * Launches a ball, then on each update applies the skin, the heavy look, the loss check and the
 * speed correction. OnCreate fetches the body that both the launch and KeepSpeed need. A ball that
 * falls too low is handed to HeroBallHandler, which unlists and destroys it, while a contact here
 * only plays a sound.
 */
#include "game/playfield/HeroBall.h"

#include "game/audio/SoundsManager.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/powerups/PowerupsManager.h"
#include "game/shop/BuyBallHandler.h"

void HeroBall::OnCreate() {
    rigid = GetComponent<engine::Body>();
}

void HeroBall::OnFirstFrame() {
    startingSize = transform().localScale;
    HeroBallMovement(Vector::up());
    if (auto* sounds = SoundsManager::instance.get()) sounds->BallSpawnSound();
}

void HeroBall::Update() {
    WearChosenSkin();
    BonusPowerUps();
    HeroBallDestroyer();
    KeepSpeed();
}

void HeroBall::HeroBallMovement(Vector direction) {
    if (auto* body = rigid.get())
        body->velocity({ballSpeed * direction.x, ballSpeed * direction.y});
}

void HeroBall::BonusPowerUps() {
    // Without both trails the size is left alone as well.
    if (!normalTrail || !heavyTrail) return;
    auto* powerups = PowerupsManager::instance.get();
    bool heavy = powerups && powerups->heavy_tmr > 0;
    // Scaled from startingSize, not from the current scale, or the factor would pile up on each
    // update. A size of 1 becomes 1.45, stays there, and returns to 1 when the timer runs out.
    transform().localScale = heavy ? startingSize * heavyScale : startingSize;
    normalTrail->enabled(!heavy);
    heavyTrail->enabled(heavy);
}

void HeroBall::HeroBallDestroyer() {
    auto* stopper = BallStopper::instance.get();
    auto* handler = HeroBallHandler::instance.get();
    // Without a stopper or a handler no ball counts as lost.
    if (!stopper || !handler) return;
    if (transform().position().y >= stopper->transform().position().y - lossMargin) return;
    handler->DestroyBall(*this);
    if (auto* sounds = SoundsManager::instance.get()) sounds->PlayBallDeathSound();
}

void HeroBall::OnContact(const engine::Contact&) {
    if (auto* sounds = SoundsManager::instance.get()) sounds->PlayBallHitSound();
}

void HeroBall::WearChosenSkin() {
    auto* picture = graphics.get();
    auto* shop = BuyBallHandler::instance.get();
    if (!picture || !shop) return;
    auto* item = shop->shopItemToUse.get();
    if (!item || !item->sprite) return;
    picture->sprite = item->sprite->sprite;
}

// Bounces come from the physics; the game only holds the speed, never the direction.
void HeroBall::KeepSpeed() {
    // Rescales the velocity to length ballSpeed: (3, 4) has length 5, so at speed 7 it becomes
    // (4.2, 5.6).
    if (auto* body = rigid.get()) body->velocity(body->velocity().Normalized() * ballSpeed);
}
