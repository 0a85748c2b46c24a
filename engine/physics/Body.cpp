/*
 * Forwards a body's lifecycle and velocity to the scene's physics world. While slot_ is set the
 * world holds the current velocity; otherwise velocity_ does.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsGuard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

// Asks other.velocity() instead of copying velocity_, which can lag behind the simulation while
// the original is registered.
Body::Body(const Body& other)
    : Component(other),
      type(other.type),
      gravityScale(other.gravityScale),
      fixedRotation(other.fixedRotation),
      bullet(other.bullet),
      velocity_(other.velocity()) {}

Vector Body::velocity() const {
    return slot_ >= 0 ? scene().physics().VelocityOf(*this) : velocity_;
}

void Body::velocity(Vector v) {
    if (!PhysicsGuard::Usable(v)) return PhysicsGuard::Refuse(object(), "velocity", v);
    velocity_ = v;
    if (slot_ >= 0) scene().physics().SetVelocityOf(*this, v);
}

void Body::Refresh() {
    if (slot_ >= 0) scene().physics().RefreshBody(*this);
}

void Body::OnEnable() {
    scene().physics().AttachBody(*this);
}

void Body::OnDisable() {
    scene().physics().DetachBody(*this);
}

}  // namespace engine
