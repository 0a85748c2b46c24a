// Anything on the field that balls can break: it has a life, loses it on contact and goes with
// an effect when the life is used up. Bricks build on it.
#pragma once

#include "engine/physics/Contact.h"
#include "game/core/Engine.h"

class Item : public Component {
public:
    ZINTRA_COMPONENT(Item)

    float life = 1;  // whole numbers in play
    Ref<SceneObject> destructionEffect;
    bool destroyed = false;  // once set, contacts do no more damage

    // One hit: a point of life (two while the heavy ball runs) and one point of score.
    void Damage();
    virtual void Destruction();

    void OnContact(const engine::Contact& contact) override;
    ZINTRA_REFS(destructionEffect)
};
