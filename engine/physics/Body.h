// Body: puts its object in the physics simulation. Dynamic bodies are moved by the world and
// write their pose back to the transform; kinematic and static ones follow their transform.
#pragma once

#include <cstdint>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

class Body : public Component {
public:
    ZINTRA_COMPONENT(Body)

    Body() = default;
    // A copy starts unregistered, moving as the original moves now.
    Body(const Body& other);

    // These take effect when the body enters the world, or at Refresh.
    BodyType type = BodyType::Dynamic;
    float gravityScale = 0;  // the game has no gravity
    bool fixedRotation = true;
    bool bullet = true;  // continuous collision for dynamic bodies, even against movers

    // Settable at any time: a body not yet in the world keeps it and starts with it. A velocity
    // that is not a finite number is refused (see PhysicsGuard): the old one stays.
    Vector velocity() const;
    void velocity(Vector v);
    // Applies changed fields above to a body already in the world.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector velocity_;
    int32_t slot_ = -1;  // index in the world's body table while registered
};

}  // namespace engine
