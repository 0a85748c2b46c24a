#include "game/playfield/FireBall.h"

void FireBall::OnFirstFrame() {
    HeroBallMovement(transform().up());
}

void FireBall::OnContact(const engine::Contact& contact) {
    // It vanishes on the first brick: one that it touched in the same step as that one still
    // takes its hit, but leaves no second puff.
    if (object().isDestroying()) return;
    if (contact.tag != "EnemyBrick" && contact.tag != "UpperBoundry") return;
    Vector at = transform().position();
    engine::Destroy(object());
    if (auto* effect = destructionParticle.get()) {
        SceneObject& copy = engine::Instantiate(*effect, at, effect->transform().rotation());
        engine::Destroy(copy, 3);
    }
}
