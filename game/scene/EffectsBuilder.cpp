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

SceneObject& BuildSlowMotionOverlay(Scene& scene) {
    using namespace FieldLayout;
    SceneObject& overlay = scene.CreateObject("SlowMotion");
    AddSprite(overlay, art::SlowMotionVignette(),
              {2 * kCameraHalfHeight * kScreenAspect, 2 * kCameraHalfHeight},
              palette::kSlowMotionVignette, Order::Overlay);
    SceneObject& icon = scene.CreateObject("SlowMotionIcon", &overlay.transform());
    icon.transform().position({0, -0.2f});
    AddSprite(icon, art::SlowMotionIcon(), art::kSlowMotionIconSize, palette::kSlowMotionIcon,
              Order::Overlay);
    SceneObject& label = scene.CreateObject("SlowMotionText", &overlay.transform());
    label.transform().position({0, -1.0f});
    auto& text = label.AddComponent<engine::WorldText>();
    text.text = "SLOW MOTION";
    text.fontHeight = 0.32f;
    text.bold = true;
    text.colour = palette::kSlowMotionIcon;
    text.sortingOrder = Order::Overlay;
    SceneObject& hint = scene.CreateObject("SlowMotionHint", &overlay.transform());
    hint.transform().position({0, kControllerY + 0.45f});
    auto& hintText = hint.AddComponent<engine::WorldText>();
    hintText.text = "touch here to go on";
    hintText.fontHeight = 0.24f;
    hintText.colour = palette::kTextDim;
    hintText.sortingOrder = Order::Overlay;
    return overlay;
}

}  // namespace

EffectTemplates BuildEffects(Scene& scene) {
    EffectTemplates fx{};
    fx.brickHit = &Burst(scene, "BrickHitBurst", art::ParticleShard(), Colour::White(), 10, 0.09f,
                         {1.2f, 3.2f}, 0.45f);
    auto& hit = fx.brickHit->AddComponent<EnemyBrickHItEffect>();
    hit.particle = fx.brickHit->GetComponent<engine::ParticleSystem>();
    fx.brickBreak = &Burst(scene, "BrickBreakBurst", art::ParticleDot(),
                           Colour::White().WithAlpha(0.9f), 26, 0.14f, {1.5f, 4.5f}, 0.7f);
    fx.ballLost = &Burst(scene, "BallLostBurst", art::ParticleDot(), palette::kWarning, 16, 0.12f,
                         {0.8f, 2.5f}, 0.6f);
    fx.stopperHit = &Burst(scene, "StopperHitBurst", art::SparkRing(),
                           palette::kStopper.WithAlpha(0.7f), 3, 0.12f, {0.2f, 0.8f}, 0.25f);
    fx.shotGone = &Burst(scene, "ShotGoneBurst", art::ParticleDot(), palette::kPickupShooter, 8,
                         0.08f, {0.8f, 2.f}, 0.35f);
    return fx;
}

void BuildSlowMotion(Scene& scene) {
    auto& slowMotion = scene.CreateObject("MovieEffect").AddComponent<MovieEffect>();
    slowMotion.slowMoCanvas = &BuildSlowMotionOverlay(scene);
}

}  // namespace GameScene
