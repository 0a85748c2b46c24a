/*
 * Builds the particle bursts as templates and the slow-motion overlay as live objects.
 * BuildEffects has to run before the field and the pieces, because the stopper, the bricks, the
 * ball handler and the shots are each given a pointer from the set it returns. BuildSlowMotion
 * needs nothing from that set and hands its overlay to the component it creates.
 */
#include "game/scene/EffectsBuilder.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "game/art/Effects.h"
#include "game/art/Palette.h"
#include "game/core/FieldLayout.h"
#include "game/playfield/EnemyBrickHItEffect.h"
#include "game/playfield/MovieEffect.h"
#include "game/scene/BuildKit.h"

using engine::Scene;
namespace palette = art::palette;

namespace GameScene {
namespace {

// Puts the particle system on the template itself, so BuildEffects can fetch it from the returned
// object.
SceneObject& Burst(Scene& scene, const char* name, engine::Sprite sprite, Colour colour, int count,
                   float size, engine::FloatRange speed, float lifetime) {
    SceneObject& burst = scene.CreateTemplate(name);
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.sprite = std::move(sprite);
    particles.startColour = colour;
    particles.burstCount = count;
    particles.startSize = size;
    particles.startSpeed = speed;
    particles.startLifetime = lifetime;
    particles.sortingOrder = Order::Effects;
    return burst;
}

// The slow-motion overlay: a vignette over the whole screen, and the hourglass with its sign in
// the drag strip under the stopper, where no ball ever is and where the finger goes to resume.
SceneObject& BuildSlowMotionOverlay(Scene& scene) {
    using namespace FieldLayout;
    SceneObject& overlay = scene.CreateObject("SlowMotion");
    overlay.transform().position({0, kCameraY});
    // Covers exactly what the camera sees: twice its half height, and that times the aspect ratio
    // across.
    AddSprite(overlay, art::SlowMotionVignette(),
              {2 * kCameraHalfHeight * kScreenAspect, 2 * kCameraHalfHeight},
              palette::kSlowMotionVignette, Order::Overlay);
    // Both sign lines hang from the stopper's height: the icon and label 0.95 below it, the hint
    // 0.95 + 0.7 = 1.65 below, so moving the stopper moves them too.
    constexpr float kSignY = kStopperY - 0.95f;
    SceneObject& icon = scene.CreateObject("SlowMotionIcon", &overlay.transform());
    icon.transform().position({-1.55f, kSignY});
    AddSprite(icon, art::SlowMotionIcon(), art::kSlowMotionIconSize, palette::kSlowMotionIcon,
              Order::Overlay);
    SceneObject& label = scene.CreateObject("SlowMotionText", &overlay.transform());
    label.transform().position({0.3f, kSignY});
    AddText(label, "SLOW MOTION", 0.4f, palette::kSlowMotionIcon, Order::Overlay);
    SceneObject& hint = scene.CreateObject("SlowMotionHint", &overlay.transform());
    hint.transform().position({0, kSignY - 0.7f});
    AddText(hint, "touch here to go on", 0.3f, palette::kTextDim, Order::Overlay, false);
    return overlay;
}

}  // namespace

EffectTemplates BuildEffects(Scene& scene) {
    EffectTemplates fx{};
    fx.brickHit = &Burst(scene, "BrickHitBurst", art::ParticleShard(), Colour::White(), 10, 0.09f,
                         {1.2f, 3.2f}, 0.45f);
    // Only this burst carries a component of its own: the brick template looks it up by type to
    // fill bricksHitParticle, so it must be added before the pieces are built.
    auto& hit = fx.brickHit->AddComponent<EnemyBrickHItEffect>();
    hit.particle = fx.brickHit->GetComponent<engine::ParticleSystem>();
    // A break is the big moment: many bright dots, flung wide.
    fx.brickBreak = &Burst(scene, "BrickBreakBurst", art::ParticleDot(),
                           Colour::White().WithAlpha(0.95f), 48, 0.2f, {2.f, 6.5f}, 0.8f);
    fx.ballLost = &Burst(scene, "BallLostBurst", art::ParticleDot(), palette::kWarning, 16, 0.12f,
                         {0.8f, 2.5f}, 0.6f);
    // Small and brief, as the stopper is hit often: at a steady speed a ring travels at most 0.8 *
    // 0.25 = 0.2 units.
    fx.stopperHit = &Burst(scene, "StopperHitBurst", art::SparkRing(),
                           palette::kStopper.WithAlpha(0.7f), 3, 0.12f, {0.2f, 0.8f}, 0.25f);
    fx.shotGone = &Burst(scene, "ShotGoneBurst", art::ParticleDot(), palette::kPickupShooter, 8,
                         0.08f, {0.8f, 2.f}, 0.35f);
    return fx;
}

void BuildSlowMotion(Scene& scene) {
    // The component lives outside the overlay, so hiding the overlay does not switch off what has
    // to show it again.
    auto& slowMotion = scene.CreateObject("MovieEffect").AddComponent<MovieEffect>();
    slowMotion.slowMoCanvas = &BuildSlowMotionOverlay(scene);
}

}  // namespace GameScene
