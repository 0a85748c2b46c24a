/*
 * Passes a collider's enabling, disabling and refreshing on to the scene's physics world, which
 * keeps the fixtures.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

void Collider::Refresh() {
    if (isActiveAndEnabled()) scene().physics().RefreshCollider(*this);
}

void Collider::OnEnable() {
    scene().physics().AttachCollider(*this);
}

void Collider::OnDisable() {
    scene().physics().DetachCollider(*this);
}

}  // namespace engine
