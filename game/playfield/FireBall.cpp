#include "game/playfield/FireBall.h"

void FireBall::OnFirstFrame() {
    HeroBallMovement(transform().up());
}

void FireBall::OnContact(const engine::Contact& contact) {
    if (contact.tag != "EnemyBrick" && contact.tag != "UpperBoundry") return;
    Vector at = transform().position();
    engine::Destroy(object());
    if (auto* effect = destructionParticle.get()) {
        SceneObject& copy = engine::Instantiate(*effect, at, effect->transform().rotation());
        engine::Destroy(copy, 3);
    }
}

void FireBall::VisitRefs(engine::RefVisitor& visit) {
    HeroBall::VisitRefs(visit);
    visit(destructionParticle);
}
