/*
 * Describes the disc unscaled; the object's scale comes in when the fixture is built.
 */
#include "engine/physics/CircleCollider.h"

namespace engine {

ColliderShape CircleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.radius = radius;
    return s;
}

}  // namespace engine
