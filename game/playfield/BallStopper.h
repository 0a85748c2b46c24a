// The paddle at the bottom: copies the x of the controller the player drags, grows once when
// the bigger stopper is taken, and puts a small burst at each contact.
#pragma once

#include "engine/physics/Contact.h"
#include "game/core/Engine.h"

class BallStopper : public Component {
public:
    ZINTRA_COMPONENT(BallStopper)
    static inline Ref<BallStopper> instance;

    static constexpr float growSeconds = 0.3f;

    Ref<SceneObject> followTransform;
    Ref<SceneObject> stickHitParticle;
    Vector startingSize;
    Vector doubleScale;
    bool increaseStick = false;  // the growth has started; it never runs twice

    Routine IncreaseAnimation();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void Update() override;
    void OnContact(const engine::Contact& contact) override;
    ZINTRA_REFS(followTransform, stickHitParticle)
};
