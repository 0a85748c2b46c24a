#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsIds.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    if (dt < 0) dt = 0;
    // Equal sub-steps keep slow motion as smooth as full speed; a tiny excess over a whole
    // number of sub-steps (float noise in 1/60) must not add a sub-step.
    int n = dt > 0 ? static_cast<int>(std::ceil(dt / maxSubStep - 1e-3f)) : 0;
    if (dt > 0 && n < 1) n = 1;
    impl_->PushMovedTransforms(dt);
    const float h = n > 0 ? dt / static_cast<float>(n) : 0;
    for (int i = 0; i < n; ++i) {
        impl_->NoteStepStarts();
        if (!impl_->solver.balls.empty()) {
            // Before the shards move the kinematic bodies: the field as it stands at the start.
            impl_->LoadField();
            impl_->solver.Step(h, impl_->events);
        }
        impl_->StepShards(h);
        impl_->KeepOutOfStatics(h);
    }
    impl_->WriteBackPoses();
    impl_->lastSubSteps = n;
}

void PhysicsWorld::DispatchEvents() {
    impl_->events.Dispatch();
}

Vector PhysicsWorld::gravity() const {
    return physics::ToUnits(impl_->gravityMetres);
}

void PhysicsWorld::gravity(Vector g) {
    impl_->gravityMetres = physics::ToMetres(g);
    for (auto& w : impl_->shards) w->SetGravity(impl_->gravityMetres);
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->liveCount;
}

size_t PhysicsWorld::solverBallCount() const {
    return impl_->solver.balls.size();
}

size_t PhysicsWorld::queuedEventCount() const {
    return impl_->events.queued();
}

int PhysicsWorld::lastSubStepCount() const {
    return impl_->lastSubSteps;
}

void PhysicsWorld::AttachBody(Body& body) {
    if (body.slot_ >= 0) return;
    SceneObject& o = body.object();
    // Colliders that arrived first made a static body for the object: it becomes this one.
    int32_t existing = impl_->SlotOf(o);
    if (existing >= 0) impl_->DestroySlot(existing);
    impl_->CreateSlot(o, &body);
}

void PhysicsWorld::DetachBody(Body& body) {
    if (body.slot_ < 0) return;
    // The object leaves the simulation whole: colliders under a switched-off Body do not
    // become a static obstacle.
    impl_->DestroySlot(body.slot_);
}

void PhysicsWorld::RefreshBody(Body& body) {
    if (body.slot_ < 0) return;
    impl_->ApplyBodyFields(body.slot_);
}

void PhysicsWorld::AttachCollider(Collider& collider) {
    SceneObject& o = collider.object();
    int32_t slot = impl_->SlotOf(o);
    if (slot >= 0) {
        impl_->AddFixture(impl_->slots[slot], collider);
        impl_->Reconsider(impl_->slots[slot]);
        return;
    }
    // An object with a Body joins when the Body does (it brings its colliders along).
    if (o.GetComponent<Body>()) return;
    impl_->CreateSlot(o, nullptr);
}

void PhysicsWorld::DetachCollider(Collider& collider) {
    int32_t slot = impl_->SlotOf(collider.object());
    if (slot < 0) return;
    Impl::Slot& s = impl_->slots[slot];
    impl_->RemoveFixture(s, collider);
    if (!s.component && s.fixtures.empty())
        impl_->DestroySlot(slot);
    else
        impl_->Reconsider(s);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    int32_t slot = impl_->SlotOf(collider.object());
    if (slot < 0) return;
    Impl::Slot& s = impl_->slots[slot];
    impl_->RemoveFixture(s, collider);
    impl_->AddFixture(s, collider);
    impl_->Reconsider(s);
}

Vector PhysicsWorld::VelocityOf(const Body& body) const {
    const Impl::Slot& s = impl_->slots[body.slot_];
    if (s.ball >= 0) return physics::ToUnits(impl_->solver.balls[s.ball].velocity);
    return physics::ToUnits(s.swept ? s.ownVelocity : s.body->GetLinearVelocity());
}

void PhysicsWorld::SetVelocityOf(Body& body, Vector v) {
    impl_->SetVelocity(impl_->slots[body.slot_], physics::ToMetres(v));
}

}  // namespace engine
