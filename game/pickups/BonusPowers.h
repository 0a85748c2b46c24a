// A pickup standing in a brick row: a ball running into its trigger removes it with a sound,
// and each kind of pickup then hands out its own reward.
#pragma once

#include "game/core/Engine.h"

class BonusPowers : public Component {
public:
    ZINTRA_COMPONENT(BonusPowers)

    // Kinds of pickup run this first, then give their reward, unless the pickup was already
    // taken. Who may enter is decided by the physics set-up, so the collider is not looked at.
    void OnTriggerEnter(engine::Collider& other) override;
    // Pickups that slid out of the field go without reward; no kind changes that.
    void Update() final;

protected:
    // Already collected or removed: two balls entering in one physics step are both reported,
    // and the second one finds the pickup going. It gives nothing more.
    bool taken() const { return object().isDestroying(); }
};
