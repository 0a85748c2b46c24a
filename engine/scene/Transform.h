// Position, rotation (degrees about z) and scale of a scene object, relative to its parent.
// World values are derived on demand by walking up the parents.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/Handle.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    Vector localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vector localScale = Vector::one();

    Vector position() const;
    void position(Vector world);
    float rotation() const;
    void rotation(float worldDegrees);
    // The scale as seen in the world (parents' scales multiplied in).
    Vector lossyScale() const;

    // Local point -> world point, and back.
    Vector TransformPoint(Vector local) const;
    Vector InverseTransformPoint(Vector world) const;
    // The object's own up direction in the world.
    Vector up() const;

    Transform* parent() const;
    // Keeps the world placement when worldPositionStays is true.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const ChildList& children() const { return children_; }
    SceneObject& object() const { return *owner_; }

private:
    friend class SceneObject;
    friend class Scene;
    // Both in constant time, the order of the other children kept.
    void AttachChild(Transform& child);
    void DetachChild(Transform& child);

    SceneObject* owner_;
    Handle parent_;
    ChildList children_;
    uint32_t slotInParent_ = 0;
};

}  // namespace engine
