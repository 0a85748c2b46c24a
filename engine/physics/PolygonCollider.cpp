/*
 * Hands on the first kMaxPoints corners and drops the rest: of ten points, eight remain.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>

namespace engine {

ColliderShape PolygonCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.points.assign(points.begin(), points.begin() + std::min(points.size(), kMaxPoints));
    return s;
}

}  // namespace engine
