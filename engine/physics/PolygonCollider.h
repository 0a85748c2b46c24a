// PolygonCollider: a convex polygon of up to kMaxPoints corners around the object's centre
// (plus offset), turning and scaling with it, for outlines a box cannot make (a paddle with an
// arced top). One polygon has no inner seams, so a ball meeting it near a corner turns by that
// corner alone, as it would off any convex body.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
public:
    ZINTRA_COMPONENT(PolygonCollider)
    static constexpr size_t kMaxPoints = 8;

    // Local units, times the object's world scale; the convex hull of the first kMaxPoints is
    // taken. Fewer than three points collide as a tiny box.
    std::vector<Vector> points;

    ColliderShape shape() const override;
};

}  // namespace engine
