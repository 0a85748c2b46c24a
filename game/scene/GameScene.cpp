#include "game/scene/GameScene.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactRelay.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/DestroyAfter.h"
#include "game/art/Effects.h"
#include "game/art/Music.h"
#include "game/art/Palette.h"
#include "game/art/PickupIcons.h"
#include "game/art/Sounds.h"
#include "game/art/Sprites.h"
#include "game/audio/MusicLoader.h"
#include "game/audio/SlowMusic.h"
#include "game/audio/SoundToggle.h"
#include "game/audio/SoundsManager.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/EnemyBrickHItEffect.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/FireBall.h"
#include "game/playfield/HeroBall.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/playfield/MovieEffect.h"
#include "game/playfield/StopperDragControl.h"
#include "game/powerups/PowerUp_Blocker.h"
#include "game/powerups/PowerUp_DoubleBall.h"
#include "game/powerups/PowerUp_Shooter.h"
#include "game/powerups/PowerUpsAddBall.h"
#include "game/powerups/PowerUpsBonus.h"
#include "game/powerups/PowerUpsCurrency.h"
#include "game/powerups/PowerUpsIncreaseStopper.h"
#include "game/powerups/PowerUpsShield.h"
#include "game/powerups/PowerUpsThreeBall.h"
#include "game/powerups/PowerupsManager.h"
#include "game/scene/FieldHud.h"
#include "game/scene/Screens.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/PlayManager.h"
#include "game/session/ScoreHandler.h"
#include "game/session/ZintraGameManger.h"

using engine::Scene;
namespace palette = art::palette;

namespace GameScene {
namespace {

// Drawing order, back to front.
namespace Order {
constexpr int Field = -10;
constexpr int Lines = -5;
constexpr int Bricks = 0;
constexpr int BrickText = 1;
constexpr int Pickups = 2;
constexpr int Trails = 3;
constexpr int Balls = 4;
constexpr int Effects = 6;
constexpr int Stopper = 8;
constexpr int Hud = 20;
constexpr int Overlay = 30;
}  // namespace Order

// Slots stand 0.8 apart; seven of them span the field between the walls.
constexpr float kSlotSpacing = 0.8f;
constexpr float kFirstSlotX = -3 * kSlotSpacing;
// Far enough below the top wall that a ball fits between a new row and the wall.
constexpr float kSpawnerY = 3.75f;
constexpr float kWarningLineY = 1.0f;
constexpr float kSpawnPointY = kStopperY + 0.3f;
constexpr float kControllerY = -4.3f;
// Low enough that a ball fits between it and the (even enlarged) stopper, high enough that a
// ball bouncing on it is not yet lost.
constexpr float kBlockerY = kStopperY - 0.52f;
constexpr float kFieldBottom = -kCameraHalfHeight;
constexpr float kStopperEndSlant = 18;  // degrees: a ball off an end leaves at twice this

engine::SpriteRenderer& AddSprite(SceneObject& object, engine::Sprite sprite, Vector size,
                                  Colour colour, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.colour = colour;
    renderer.sortingOrder = order;
    return renderer;
}

template <class C>
C& AddCollider(SceneObject& object, uint16_t category, uint16_t mask) {
    auto& collider = object.AddComponent<C>();
    collider.category = category;
    collider.mask = mask;
    collider.material = {1, 0};  // every bounce keeps the ball's speed
    return collider;
}

// A burst template: spawned where something happens and destroyed 3 seconds later.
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

struct Effects {
    SceneObject* brickHit;
    SceneObject* brickBreak;
    SceneObject* ballLost;
    SceneObject* stopperHit;
    SceneObject* shotGone;
};

Effects BuildEffects(Scene& scene) {
    Effects fx{};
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

void BuildCamera(Scene& scene) {
    SceneObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraHalfHeight;
    camera.backgroundColour = palette::kBackground;
}

// The rail is drawn thin; its collider is a thick block behind the inner face, so no push can
// move a ball through it.
SceneObject& Wall(Scene& scene, const char* name, Vector centre, Vector size, Vector outward) {
    constexpr float kSolidDepth = 1.0f;
    SceneObject& wall = scene.CreateObject(name);
    wall.transform().position(centre);
    AddSprite(wall, art::SideWall(), size, palette::kWall, Order::Lines);
    auto& solid = AddCollider<engine::BoxCollider>(wall, Layer::Wall, Layer::Ball | Layer::Shot);
    Vector depth = outward * (kSolidDepth - (outward.x != 0 ? size.x : size.y));
    solid.size = size + Vector{std::abs(depth.x), std::abs(depth.y)};
    solid.offset = depth / 2;
    return wall;
}

// Walls on three sides; the bottom stays open below the stopper.
engine::SpriteRenderer& BuildField(Scene& scene) {
    SceneObject& background = scene.CreateObject("Field");
    float fieldHeight = kTopWallInnerY - kFieldBottom;
    background.transform().position({0, kFieldBottom + fieldHeight / 2});
    AddSprite(background, art::FieldBackground(), {2 * kWallInnerX, fieldHeight},
              palette::kFieldGrid, Order::Field);

    float thickness = art::kSideWallSize.x;
    float wallHeight = fieldHeight + thickness;
    float wallY = kFieldBottom + wallHeight / 2;
    Wall(scene, "LeftWall", {-kWallInnerX - thickness / 2, wallY}, {thickness, wallHeight},
         {-1, 0});
    Wall(scene, "RightWall", {kWallInnerX + thickness / 2, wallY}, {thickness, wallHeight}, {1, 0});
    SceneObject& top = Wall(scene, "TopWall", {0, kTopWallInnerY + thickness / 2},
                            {2 * kWallInnerX + 2 * thickness, thickness}, {0, 1});
    top.tag = "UpperBoundry";

    SceneObject& line = scene.CreateObject("WarningLine");
    line.transform().position({0, kWarningLineY});
    return AddSprite(line, art::WarningLine(), art::kWarningLineSize,
                     palette::kWarning.WithAlpha(0.35f), Order::Lines);
}

SceneObject& BrickTemplate(Scene& scene, const Effects& fx) {
    SceneObject& brick = scene.CreateTemplate("Brick");
    brick.tag = "EnemyBrick";
    auto& sprite =
        AddSprite(brick, art::Brick(), art::kBrickSize, palette::kBrickLow, Order::Bricks);
    AddCollider<engine::BoxCollider>(brick, Layer::Brick, Layer::Ball | Layer::Shot).size =
        art::kBrickSize;
    auto& animation = brick.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::ScalePunch("Hit", 0.16f, 1.12f));

    SceneObject& label = scene.CreateObject("Life", &brick.transform());
    auto& text = label.AddComponent<engine::WorldText>();
    text.fontHeight = 0.34f;
    text.bold = true;
    text.colour = palette::kBrickText;
    text.sortingOrder = Order::BrickText;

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
    AddSprite(pickup, art::PickupIcon(icon), art::kPickupSize, Colour::White(), Order::Pickups);
    auto& trigger = AddCollider<engine::CircleCollider>(pickup, Layer::Pickup, Layer::Ball);
    trigger.radius = 0.2f;
    trigger.isTrigger = true;
    pickup.AddComponent<Reward>();
    return pickup;
}

engine::TrailRenderer& Trail(SceneObject& ball, float width, Colour colour) {
    auto& trail = ball.AddComponent<engine::TrailRenderer>();
    trail.time = 0.22f;
    trail.startWidth = width;
    trail.endWidth = 0;
    trail.startColour = colour;
    trail.endColour = colour.WithAlpha(0);
    trail.teleportDistance = 1.0f;
    trail.sortingOrder = Order::Trails;
    return trail;
}

SceneObject& BallTemplate(Scene& scene) {
    SceneObject& ball = scene.CreateTemplate("Ball");
    ball.tag = "Ball";
    auto& body = ball.AddComponent<engine::Body>();
    body.bullet = true;
    auto& collider = AddCollider<engine::CircleCollider>(
        ball, Layer::Ball,
        Layer::Wall | Layer::Brick | Layer::Pickup | Layer::Stopper | Layer::Blocker);
    collider.radius = kBallRadius;
    auto& graphics = AddSprite(ball, art::Ball(), art::kBallSize, palette::kBall, Order::Balls);
    auto& logic = ball.AddComponent<HeroBall>();
    logic.rigid = &body;
    logic.graphics = &graphics;
    logic.normalTrail = &Trail(ball, 0.16f, palette::kBallTrail);
    logic.heavyTrail = &Trail(ball, 0.28f, palette::kHeavyTrail);
    logic.heavyTrail->enabled(false);
    return ball;
}

// One shot of the shooter: three projectiles fanning out upwards from the stopper.
SceneObject& ShotTemplate(Scene& scene, const Effects& fx) {
    SceneObject& shot = scene.CreateTemplate("TripleShot");
    shot.AddComponent<engine::DestroyAfter>().seconds = 4;
    for (float angle : {12.f, 0.f, -12.f}) {
        SceneObject& projectile = scene.CreateObject("Shot", &shot.transform());
        projectile.transform().localRotation = angle;
        projectile.AddComponent<engine::Body>();
        AddCollider<engine::CircleCollider>(projectile, Layer::Shot, Layer::Wall | Layer::Brick)
            .radius = 0.07f;
        AddSprite(projectile, art::Ball(), {0.14f, 0.14f}, palette::kPickupShooter, Order::Balls);
        Trail(projectile, 0.1f, palette::kPickupShooter.WithAlpha(0.6f));
        auto& fire = projectile.AddComponent<FireBall>();
        fire.rigid = projectile.GetComponent<engine::Body>();
        fire.ballSpeed = 9;
        fire.destructionParticle = fx.shotGone;
    }
    return shot;
}

// The brick and pickup templates a row slot may receive, each listed as often as it should
// come up. A row holds about four bricks, a gap and every other row an extra ball: enough to
// keep up with a row every five seconds when the player aims well, not when they do not.
void FillSlots(EnemyManager& rows, SceneObject& brick, SceneObject& empty,
               const std::vector<SceneObject*>& pickups, SceneObject& addBall) {
    auto add = [&](SceneObject& slot, int times) {
        for (int i = 0; i < times; ++i) rows.objectToSpawn.push_back(&slot);
    };
    add(brick, 22);
    add(empty, 6);
    add(addBall, 3);
    for (SceneObject* pickup : pickups) add(*pickup, 1);
}

struct Player {
    SceneObject* stopper;
    SceneObject* controller;
    engine::SpriteRenderer* spawnPoint;
    SceneObject* blocker;
};

Player BuildPlayer(Scene& scene, const Effects& fx) {
    Player player{};
    SceneObject& controller = scene.CreateObject("StopperController");
    controller.transform().position({0, kControllerY});
    AddSprite(controller, art::Stopper(), {0.7f, 0.16f}, palette::kStopper.WithAlpha(0.35f),
              Order::Stopper);
    player.controller = &controller;

    SceneObject& track = scene.CreateObject("DragTrack");
    track.transform().position({0, kControllerY});
    AddSprite(track, art::WarningLine(), {2 * kWallInnerX - 0.4f, 0.05f},
              palette::kTextDim.WithAlpha(0.35f), Order::Lines);

    SceneObject& stopper = scene.CreateObject("Stopper");
    stopper.transform().position({0, kStopperY});
    AddSprite(stopper, art::Stopper(), art::kStopperSize, palette::kStopper, Order::Stopper);
    // Kinematic, so each move sweeps into the balls instead of jumping onto them.
    stopper.AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
    auto& logic = stopper.AddComponent<BallStopper>();
    logic.followTransform = &controller;
    logic.stickHitParticle = fx.stopperHit;
    logic.doubleScale = {1.5f, 1.5f, 1};  // uniform, so the slanted ends keep their angle
    // A flat middle and two slanted ends: a ball landing on an end leaves at an angle, so the
    // player aims with the stopper's ends.
    Vector size = art::kStopperSize;
    AddCollider<engine::BoxCollider>(stopper, Layer::Stopper, Layer::Ball).size = {size.x / 2,
                                                                                   size.y};
    for (float side : {-1.f, 1.f}) {
        SceneObject& end = scene.CreateObject("StopperEnd", &stopper.transform());
        end.transform().localPosition = {side * size.x * 3 / 8, -0.01f};
        end.transform().localRotation = -side * kStopperEndSlant;
        AddCollider<engine::BoxCollider>(end, Layer::Stopper, Layer::Ball).size = {
            size.x / 4 + 0.04f, size.y * 0.7f};
        end.AddComponent<engine::ContactRelay>().target = &logic;
    }
    player.stopper = &stopper;

    SceneObject& drag = scene.CreateObject("StopperDrag");
    auto& control = drag.AddComponent<StopperDragControl>();
    control.controller = &controller;
    control.stopper = &stopper;
    control.wallInnerX = kWallInnerX;
    // The slanted ends reach a little past the picture's half width.
    control.stopperHalfWidth = art::kStopperSize.x * 0.53f;
    control.wallGap = 0.35f;  // wider than a heavy ball

    SceneObject& spawn = scene.CreateObject("BallSpawnPoint");
    spawn.transform().position({0, kSpawnPointY});
    player.spawnPoint =
        &AddSprite(spawn, art::Ball(), art::kBallSize, palette::kSpawnPoint, Order::Balls);

    SceneObject& blocker = scene.CreateObject("Blocker");
    blocker.transform().position({0, kBlockerY});
    AddSprite(blocker, art::Blocker(), art::kBlockerSize, palette::kBlocker, Order::Stopper);
    AddCollider<engine::BoxCollider>(blocker, Layer::Blocker, Layer::Ball).size = {2 * kWallInnerX,
                                                                                   0.06f};
    blocker.SetActive(false);
    player.blocker = &blocker;
    return player;
}

SceneObject& BuildSlowMotionOverlay(Scene& scene) {
    SceneObject& overlay = scene.CreateObject("SlowMotion");
    AddSprite(overlay, art::SlowMotionVignette(),
              {2 * kCameraHalfHeight * 9 / 16, 2 * kCameraHalfHeight}, palette::kSlowMotionVignette,
              Order::Overlay);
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

engine::WorldText& HudText(Scene& scene, const char* name, Vector at, float height, Colour colour,
                           engine::TextAlign align, int order = Order::Hud) {
    SceneObject& object = scene.CreateObject(name);
    object.transform().position(at);
    auto& text = object.AddComponent<engine::WorldText>();
    text.fontHeight = height;
    text.colour = colour;
    text.align = align;
    text.bold = true;
    text.sortingOrder = order;
    return text;
}

// The count of balls in play, beside the stopper; the screens carry the rest.
void BuildBallCount(Scene& scene) {
    auto& hud = scene.CreateObject("BallCount").AddComponent<FieldHud>();
    hud.balls = &HudText(scene, "Balls", {0.55f, kStopperY - 0.35f}, 0.22f, palette::kTextDim,
                         engine::TextAlign::Center);
}

void BuildSound(Scene& scene) {
    SceneObject& voice = scene.CreateTemplate("SoundSource");
    auto& source = voice.AddComponent<engine::AudioSource>();
    source.volume = 0.5f;
    SceneObject& sounds = scene.CreateObject("SoundsManager");
    auto& manager = sounds.AddComponent<SoundsManager>();
    manager.baseSource = &source;
    manager.gameSounds = art::GameSoundsTable();
    sounds.AddComponent<SoundToggle>();

    // SlowMusic keeps this object across reloads and drops the copy each reload brings.
    SceneObject& music = scene.CreateObject("Music");
    auto& player = music.AddComponent<engine::AudioSource>();
    player.volume = 0.35f;
    player.loop = true;
    player.playOnEnable = true;
    music.AddComponent<SlowMusic>();
    music.AddComponent<MusicLoader>().music = art::BackgroundMusicSoon();
}

void BuildSession(Scene& scene) {
    SceneObject& game = scene.CreateObject("GameManager");
    game.AddComponent<ScoreHandler>();
    game.AddComponent<ZintraGameManger>();
    game.AddComponent<MainGameHandler>();
    game.AddComponent<PlayManager>();
}

}  // namespace

void Build(Scene& scene) {
    BuildCamera(scene);
    Effects fx = BuildEffects(scene);
    engine::SpriteRenderer& warningLine = BuildField(scene);
    Player player = BuildPlayer(scene, fx);
    BuildSession(scene);

    auto& finish = scene.CreateObject("GameFinished").AddComponent<GameFinishedManager>();
    finish.cameraWarningColor = palette::kCameraWarning;
    finish.warningLineColor = palette::kWarningFlash;
    finish.warningLine = &warningLine;

    SceneObject& spawner = scene.CreateObject("RowSpawner");
    spawner.transform().position({kFirstSlotX, kSpawnerY});
    auto& rows = spawner.AddComponent<EnemyManager>();
    rows.startSpawnerPosition = &spawner;
    rows.distanceOffset = kSlotSpacing;
    rows.rowNumber = 7;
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

    auto& balls = scene.CreateObject("Balls").AddComponent<HeroBallHandler>();
    balls.ball = &BallTemplate(scene);
    balls.spawnPoint = player.spawnPoint;
    balls.destructionParticle = fx.ballLost;

    SceneObject& powers = scene.CreateObject("PowerUps");
    auto& manager = powers.AddComponent<PowerupsManager>();
    manager.doubleBallCost = 30;
    manager.shooterCost = 20;
    manager.blockerCost = 20;
    powers.AddComponent<PowerUp_DoubleBall>();
    powers.AddComponent<PowerUp_Shooter>().tripleBalls = &ShotTemplate(scene, fx);
    powers.AddComponent<PowerUp_Blocker>().blockerObject = player.blocker;

    auto& slowMotion = scene.CreateObject("MovieEffect").AddComponent<MovieEffect>();
    slowMotion.slowMoCanvas = &BuildSlowMotionOverlay(scene);

    BuildBallCount(scene);
    BuildSound(scene);
    BuildScreens(scene);
}

}  // namespace GameScene
