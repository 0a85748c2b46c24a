// Collider: the outline of an object in the physics world. It belongs to the object's Body, or,
// on an object without one, to a static body that still follows the transform when code moves
// it. Its size follows the object's world scale.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

struct PhysicsMaterial {
    float bounciness = 0;  // 1 keeps the speed of a bounce
    float friction = 0.4f;
};

// A collider's outline in the object's local units, before its scale.
struct ColliderShape {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vector size = Vector{1, 1};  // box
    float radius = 0.5f;         // circle
    std::vector<Vector> points;  // polygon: convex, local units, at most 8
};

class Collider : public Component {
public:
    // These take effect when the collider enters the world, or at Refresh.
    bool isTrigger = false;  // reports OnTriggerEnter instead of colliding
    PhysicsMaterial material;
    // Two colliders collide when each one's category is in the other's mask.
    uint16_t category = 1;
    uint16_t mask = 0xFFFF;
    Vector offset;  // centre in local units

    virtual ColliderShape shape() const = 0;
    // Applies changed fields to a collider already in the world.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
