// Removes its object a while after it comes to life, for objects that outlive their use (a shot
// whose projectiles leave their empty parent behind, say).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

class DestroyAfter : public Component {
public:
    ZINTRA_COMPONENT(DestroyAfter)
    float seconds = 3;  // scaled game time
    void OnCreate() override { Destroy(object(), seconds); }
};

}  // namespace engine
