// BoxCollider: a rectangle centred on the object (plus offset), turning with it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    ZINTRA_COMPONENT(BoxCollider)

    Vector size = Vector{1, 1};  // local units, times the object's world scale

    ColliderShape shape() const override;
};

}  // namespace engine
