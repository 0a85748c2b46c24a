// CircleCollider: a disc; under an uneven scale it takes the larger of the two axes.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    ZINTRA_COMPONENT(CircleCollider)

    float radius = 0.5f;  // local units, times the object's world scale

    ColliderShape shape() const override;
};

}  // namespace engine
