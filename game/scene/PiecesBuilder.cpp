#include "game/scene/PiecesBuilder.h"

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/WorldText.h"
#include "engine/scene/DestroyAfter.h"
#include "game/art/Palette.h"
#include "game/art/PickupIcons.h"
#include "game/art/Sprites.h"
#include "game/core/FieldLayout.h"
#include "game/pickups/PowerUpsAddBall.h"
#include "game/pickups/PowerUpsBonus.h"
#include "game/pickups/PowerUpsCurrency.h"
#include "game/pickups/PowerUpsIncreaseStopper.h"
#include "game/pickups/PowerUpsShield.h"
#include "game/pickups/PowerUpsThreeBall.h"
#include "game/playfield/BrickHitFlash.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/FireBall.h"
#include "game/playfield/FlameLook.h"
#include "game/playfield/HeroBall.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/playfield/SlotSpawnIn.h"
#include "game/powerups/PowerUp_Blocker.h"
#include "game/powerups/PowerUp_DoubleBall.h"
#include "game/powerups/PowerUp_Shooter.h"
#include "game/powerups/PowerupsManager.h"
#include "game/scene/BuildKit.h"

using engine::Scene;
namespace palette = art::palette;

namespace GameScene {
namespace {

// A slot's pictures sit on a child, so a new slot can grow into place while its collider,
// on the slot itself, has its full size from the start.
SceneObject& SlotPicture(Scene& scene, SceneObject& slot) {
    SceneObject& picture = scene.CreateObject("Picture", &slot.transform());
    slot.AddComponent<SlotSpawnIn>().look = &picture;
    return picture;
}

SceneObject& BrickTemplate(Scene& scene, const EffectTemplates& fx) {
    SceneObject& brick = scene.CreateTemplate("Brick");
    brick.tag = "EnemyBrick";
    AddCollider<engine::BoxCollider>(brick, Category::Brick, Category::Ball | Category::Shot).size =
        art::kBrickSize;
    SceneObject& picture = SlotPicture(scene, brick);
    auto& sprite =
        AddSprite(picture, art::Brick(), art::kBrickSize, palette::kBrickLow, Order::Bricks);
    // The hit punch scales the picture only: the collider never changes size.
    auto& animation = picture.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::ScalePunch("Hit", 0.16f, 1.12f));

    // The flash is laid over the picture (drawn after it), clear until a hit.
    SceneObject& flashObject = scene.CreateObject("HitFlash", &picture.transform());
    auto& flash = AddSprite(flashObject, art::Brick(), art::kBrickSize,
                            Colour::White().WithAlpha(0), Order::Bricks);

    SceneObject& label = scene.CreateObject("Life", &picture.transform());
    auto& text = AddText(label, "", 0.42f * FieldLayout::kSlotSpacing, palette::kBrickText,
                         Order::BrickText);

    auto& hit = brick.AddComponent<BrickHitFlash>();
    hit.flash = &flash;
    hit.number = &label;

    auto& logic = brick.AddComponent<EnemyBricks>();
    logic.spriteRend = &sprite;
    logic.colorA = palette::kBrickLow;
    logic.colorB = palette::kBrickHigh;
    logic.textMesh = &text;
    logic.hitAnimation = &animation;
    logic.bricksHitParticle = fx.brickHit->GetComponent<EnemyBrickHItEffect>();
    logic.destructionEffect = fx.brickBreak;
    return brick;
}

template <class Reward>
SceneObject& PickupTemplate(Scene& scene, const char* name, art::Pickup icon) {
    SceneObject& pickup = scene.CreateTemplate(name);
    pickup.tag = "Pickup";
    AddSprite(SlotPicture(scene, pickup), art::PickupIcon(icon), art::kPickupSize, Colour::White(),
              Order::Pickups);
    auto& trigger = AddCollider<engine::CircleCollider>(pickup, Category::Pickup, Category::Ball);
    trigger.radius = 0.4f * art::kPickupSize.x;
    trigger.isTrigger = true;
    pickup.AddComponent<Reward>();
    return pickup;
}

// The heavy ball's flame: the heavy trail is its hot core; an outer flame that flickers and an
// orange glow round the ball sit on a child that FlameLook shows with the core.
engine::TrailRenderer& HeavyFlame(Scene& scene, SceneObject& ball) {
    auto& core = AddTrail(ball, 0.2f, palette::kFlameCore);
    core.endColour = palette::kFlameCoreEnd;
    core.time = 0.16f;
    SceneObject& flame = scene.CreateObject("Flame", &ball.transform());
    auto& outer = AddTrail(flame, 0.42f, palette::kFlameOuter);
    outer.endColour = palette::kFlameOuterEnd;
    outer.time = 0.3f;
    outer.sortingOrder = Order::Trails - 1;
    AddSprite(flame, art::BallGlow(), art::kBallGlowSize, palette::kFlameOuter, Order::Trails);
    auto& look = ball.AddComponent<FlameLook>();
    look.core = &core;
    look.flame = &flame;
    look.outer = &outer;
    look.outerWidth = outer.startWidth;
    flame.SetActive(false);
    return core;
}

SceneObject& BallTemplate(Scene& scene) {
    SceneObject& ball = scene.CreateTemplate("Ball");
    ball.tag = "Ball";
    auto& body = ball.AddComponent<engine::Body>();
    body.bullet = true;
    auto& collider =
        AddCollider<engine::CircleCollider>(ball, Category::Ball,
                                            Category::Wall | Category::Brick | Category::Pickup |
                                                Category::Stopper | Category::Blocker);
    collider.radius = FieldLayout::kBallRadius;
    auto& graphics = AddSprite(ball, art::Ball(), art::kBallSize, palette::kBall, Order::Balls);
    auto& logic = ball.AddComponent<HeroBall>();
    logic.rigid = &body;
    logic.graphics = &graphics;
    logic.normalTrail = &AddTrail(ball, 0.16f, palette::kBallTrail);
    logic.heavyTrail = &HeavyFlame(scene, ball);
    logic.heavyTrail->enabled(false);
    return ball;
}

// One shot of the shooter: three projectiles fanning out upwards from the stopper.
SceneObject& ShotTemplate(Scene& scene, const EffectTemplates& fx) {
    SceneObject& shot = scene.CreateTemplate("TripleShot");
    shot.AddComponent<engine::DestroyAfter>().seconds = 4;
    for (float angle : {12.f, 0.f, -12.f}) {
        SceneObject& projectile = scene.CreateObject("Shot", &shot.transform());
        projectile.transform().localRotation = angle;
        projectile.AddComponent<engine::Body>();
        AddCollider<engine::CircleCollider>(projectile, Category::Shot,
                                            Category::Wall | Category::Brick)
            .radius = 0.07f;
        AddSprite(projectile, art::Ball(), {0.14f, 0.14f}, palette::kPickupShooter, Order::Balls);
        AddTrail(projectile, 0.1f, palette::kPickupShooter.WithAlpha(0.6f));
        auto& fire = projectile.AddComponent<FireBall>();
        fire.rigid = projectile.GetComponent<engine::Body>();
        fire.ballSpeed = 9;
        fire.destructionParticle = fx.shotGone;
    }
    return shot;
}

// The brick and pickup templates a row slot may receive, each listed as often as it should
// come up. A row holds about four bricks, a gap and most rows an extra ball: enough to keep up
// with a row every five seconds when the player aims well, not when they do not. (A row now
// reaches the bottom line in six steps, not seven, so a row brings an extra ball more often.)
void FillSlots(EnemyManager& rows, SceneObject& brick, SceneObject& empty,
               const std::vector<SceneObject*>& pickups, SceneObject& addBall) {
    auto add = [&](SceneObject& slot, int times) {
        for (int i = 0; i < times; ++i) rows.objectToSpawn.push_back(&slot);
    };
    add(brick, 20);
    add(empty, 6);
    add(addBall, 4);
    for (SceneObject* pickup : pickups) add(*pickup, 1);
}

void BuildRows(Scene& scene, const EffectTemplates& fx) {
    SceneObject& spawner = scene.CreateObject("RowSpawner");
    spawner.transform().position({FieldLayout::kFirstSlotX, FieldLayout::kSpawnerY});
    auto& rows = spawner.AddComponent<EnemyManager>();
    rows.startSpawnerPosition = &spawner;
    rows.distanceOffset = FieldLayout::kSlotSpacing;
    rows.rowNumber = FieldLayout::kSlotsPerRow;
    SceneObject& brick = BrickTemplate(scene, fx);
    SceneObject& empty = scene.CreateTemplate("EmptySlot");
    SceneObject& addBall =
        PickupTemplate<PowerUpsAddBall>(scene, "AddBallPickup", art::Pickup::AddBall);
    std::vector<SceneObject*> pickups = {
        &PickupTemplate<PowerUpsBonus>(scene, "HeavyBallPickup", art::Pickup::HeavyBall),
        &PickupTemplate<PowerUpsCurrency>(scene, "CurrencyPickup", art::Pickup::Currency),
        &PickupTemplate<PowerUpsIncreaseStopper>(scene, "BiggerStopperPickup",
                                                 art::Pickup::BiggerStopper),
        &PickupTemplate<PowerUpsShield>(scene, "BlockerPickup", art::Pickup::Blocker),
        &PickupTemplate<PowerUpsThreeBall>(scene, "ShooterPickup", art::Pickup::Shooter),
    };
    FillSlots(rows, brick, empty, pickups, addBall);
}

void BuildBalls(Scene& scene, const EffectTemplates& fx, const Field& field) {
    auto& balls = scene.CreateObject("Balls").AddComponent<HeroBallHandler>();
    balls.ball = &BallTemplate(scene);
    balls.spawnPoint = field.spawnPoint;
    balls.destructionParticle = fx.ballLost;
}

PowerupsManager& BuildPowerUps(Scene& scene, const EffectTemplates& fx, const Field& field) {
    SceneObject& powers = scene.CreateObject("PowerUps");
    auto& manager = powers.AddComponent<PowerupsManager>();
    manager.doubleBallCost = 30;
    manager.shooterCost = 20;
    manager.blockerCost = 20;
    powers.AddComponent<PowerUp_DoubleBall>();
    powers.AddComponent<PowerUp_Shooter>().tripleBalls = &ShotTemplate(scene, fx);
    powers.AddComponent<PowerUp_Blocker>().blockerObject = field.blocker;
    return manager;
}

}  // namespace

Pieces BuildPieces(Scene& scene, const EffectTemplates& fx, const Field& field) {
    BuildRows(scene, fx);
    BuildBalls(scene, fx, field);
    return {&BuildPowerUps(scene, fx, field)};
}

}  // namespace GameScene
