/*
 * Converts between local and world placement by recursing up the parent chain on each call;
 * nothing is cached, so a change to an ancestor shows at the next read. Parents and children are
 * held as handles looked up in the Registry, and a parent whose handle no longer resolves counts
 * as none, which makes local values world values.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = Registry::objects().Get(parent_);
    return p ? &p->transform() : nullptr;
}

Vector Transform::TransformPoint(Vector local) const {
    Vector s = lossyScale();
    Vector p = RotateZ(local.Scaled(s), rotation());
    return position() + p;
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. An axis with zero world
// scale cannot be inverted and yields 0.
Vector Transform::InverseTransformPoint(Vector world) const {
    Vector s = lossyScale();
    Vector p = RotateZ(world - position(), -rotation());
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

Vector Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::position(Vector world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() + localRotation : localRotation;
}

void Transform::rotation(float worldDegrees) {
    Transform* p = parent();
    localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vector Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale().Scaled(localScale) : localScale;
}

Vector Transform::up() const {
    return RotateZ(Vector::up(), rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Read the world pose before parent_ changes, because these getters walk the current parent
    // chain.
    Vector worldPos = position();
    float worldRot = rotation();
    Vector worldScale = lossyScale();

    if (Transform* old = parent()) old->DetachChild(*this);
    parent_ = newParent ? newParent->owner_->handle() : Handle{};
    if (newParent) newParent->AttachChild(*this);

    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        Vector ps = newParent ? newParent->lossyScale() : Vector::one();
        // World scale 6 under a parent of scale 2 becomes local 3; on a zero parent axis the world
        // value is kept undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    owner_->RefreshActiveInHierarchy();
}

void Transform::AttachChild(Transform& child) {
    child.slotInParent_ = children_.Add(child.owner_->handle());
}

void Transform::DetachChild(Transform& child) {
    if (!children_.RemoveAt(child.slotInParent_, child.owner_->handle())) return;
    // Store the slots Compact reports, since a later DetachChild removes by slotInParent_.
    children_.Compact([](Handle h, uint32_t slot) {
        if (SceneObject* o = Registry::objects().Get(h)) o->transform().slotInParent_ = slot;
    });
}

}  // namespace engine
