// A ball in play: pushed up once, then bounced by physics at a constant speed. It wears the
// chosen skin, looks heavy while the heavy ball runs, and is lost below the stopper.
#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/Engine.h"
#include "game/core/FieldLayout.h"

class HeroBall : public Component {
public:
    ZINTRA_COMPONENT(HeroBall)

    static constexpr float heavyScale = 1.45f;
    // How far below the stopper a ball counts as lost.
    static constexpr float lossMargin = FieldLayout::kBallLossMargin;

    Ref<engine::Body> rigid;  // looked up on creation
    float ballSpeed = 7;
    Vector startingSize;
    Ref<engine::TrailRenderer> normalTrail;
    Ref<engine::TrailRenderer> heavyTrail;
    Ref<engine::SpriteRenderer> graphics;  // optional: takes the chosen skin

    void HeroBallMovement(Vector direction);
    void BonusPowerUps();
    void HeroBallDestroyer();

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnContact(const engine::Contact& contact) override;
    ZINTRA_REFS(rigid, normalTrail, heavyTrail, graphics)

private:
    void WearChosenSkin();
    void KeepSpeed();
};
