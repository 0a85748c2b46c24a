#include "game/scene/FieldBuilder.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactRelay.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "game/art/Palette.h"
#include "game/art/Sprites.h"
#include "game/core/FieldLayout.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/FieldHud.h"
#include "game/playfield/StopperDragControl.h"
#include "game/scene/BuildKit.h"

using engine::Scene;
using namespace FieldLayout;
namespace palette = art::palette;

namespace GameScene {
namespace {

constexpr float kStopperEndSlant = 18;  // degrees: a ball off an end leaves at twice this

// The rail is drawn thin; its collider is a thick block behind the inner face, so no push can
// move a ball through it.
SceneObject& Wall(Scene& scene, const char* name, Vector centre, Vector size, Vector outward) {
    constexpr float kSolidDepth = 1.0f;
    SceneObject& wall = scene.CreateObject(name);
    wall.transform().position(centre);
    AddSprite(wall, art::SideWall(), size, palette::kWall, Order::Lines);
    auto& solid =
        AddCollider<engine::BoxCollider>(wall, Category::Wall, Category::Ball | Category::Shot);
    Vector depth = outward * (kSolidDepth - (outward.x != 0 ? size.x : size.y));
    solid.size = size + Vector{std::abs(depth.x), std::abs(depth.y)};
    solid.offset = depth / 2;
    return wall;
}

// Walls on three sides; the bottom stays open below the stopper.
engine::SpriteRenderer& BuildWalls(Scene& scene) {
    SceneObject& background = scene.CreateObject("Field");
    background.transform().position({0, kFieldBottom + kFieldHeight / 2});
    AddSprite(background, art::FieldBackground(), {kFieldWidth, kFieldHeight}, palette::kFieldGrid,
              Order::Field);

    float thickness = art::kSideWallSize.x;
    float wallHeight = kFieldHeight + thickness;
    float wallY = kFieldBottom + wallHeight / 2;
    Wall(scene, "LeftWall", {-kWallInnerX - thickness / 2, wallY}, {thickness, wallHeight},
         {-1, 0});
    Wall(scene, "RightWall", {kWallInnerX + thickness / 2, wallY}, {thickness, wallHeight}, {1, 0});
    SceneObject& top = Wall(scene, "TopWall", {0, kTopWallInnerY + thickness / 2},
                            {kFieldWidth + 2 * thickness, thickness}, {0, 1});
    top.tag = "UpperBoundry";

    SceneObject& line = scene.CreateObject("WarningLine");
    line.transform().position({0, kWarningLineY});
    return AddSprite(line, art::WarningLine(), art::kWarningLineSize,
                     palette::kWarning.WithAlpha(0.35f), Order::Lines);
}

// A flat middle and two slanted ends: a ball landing on an end leaves at an angle, so the
// player aims with the stopper's ends.
void StopperColliders(Scene& scene, SceneObject& stopper, BallStopper& logic) {
    Vector size = art::kStopperSize;
    AddCollider<engine::BoxCollider>(stopper, Category::Stopper, Category::Ball).size = {size.x / 2,
                                                                                         size.y};
    for (float side : {-1.f, 1.f}) {
        SceneObject& end = scene.CreateObject("StopperEnd", &stopper.transform());
        end.transform().localPosition = {side * size.x * 3 / 8, -0.01f};
        end.transform().localRotation = -side * kStopperEndSlant;
        AddCollider<engine::BoxCollider>(end, Category::Stopper, Category::Ball).size = {
            size.x / 4 + 0.04f, size.y * 0.7f};
        end.AddComponent<engine::ContactRelay>().target = &logic;
    }
}

SceneObject& BuildStopper(Scene& scene, SceneObject& controller, const EffectTemplates& fx) {
    SceneObject& stopper = scene.CreateObject("Stopper");
    stopper.transform().position({0, kStopperY});
    AddSprite(stopper, art::Stopper(), art::kStopperSize, palette::kStopper, Order::Stopper);
    // Kinematic, so each move sweeps into the balls instead of jumping onto them.
    stopper.AddComponent<engine::Body>().type = engine::BodyType::Kinematic;
    auto& logic = stopper.AddComponent<BallStopper>();
    logic.followTransform = &controller;
    logic.stickHitParticle = fx.stopperHit;
    logic.doubleScale = {1.5f, 1.5f, 1};  // uniform, so the slanted ends keep their angle
    StopperColliders(scene, stopper, logic);
    return stopper;
}

void BuildDragControl(Scene& scene, SceneObject& controller, SceneObject& stopper) {
    SceneObject& drag = scene.CreateObject("StopperDrag");
    auto& control = drag.AddComponent<StopperDragControl>();
    control.controller = &controller;
    control.stopper = &stopper;
    control.wallInnerX = kWallInnerX;
    // The slanted ends reach a little past the picture's half width.
    control.stopperHalfWidth = art::kStopperSize.x * 0.53f;
    control.wallGap = 0.35f;  // wider than a heavy ball
}

// The stopper, the controller it follows, the drag that moves them, the ball spawn point and
// the blocker's shield (off until the power-up runs).
Field BuildPlayer(Scene& scene, const EffectTemplates& fx) {
    Field field{};
    SceneObject& controller = scene.CreateObject("StopperController");
    controller.transform().position({0, kControllerY});
    AddSprite(controller, art::Stopper(), {0.7f, 0.16f}, palette::kStopper.WithAlpha(0.35f),
              Order::Stopper);

    SceneObject& track = scene.CreateObject("DragTrack");
    track.transform().position({0, kControllerY});
    AddSprite(track, art::WarningLine(), {kFieldWidth - 0.4f, 0.05f},
              palette::kTextDim.WithAlpha(0.35f), Order::Lines);

    SceneObject& stopper = BuildStopper(scene, controller, fx);
    BuildDragControl(scene, controller, stopper);

    SceneObject& spawn = scene.CreateObject("BallSpawnPoint");
    spawn.transform().position({0, kSpawnPointY});
    field.spawnPoint =
        &AddSprite(spawn, art::Ball(), art::kBallSize, palette::kSpawnPoint, Order::Balls);

    SceneObject& blocker = scene.CreateObject("Blocker");
    blocker.transform().position({0, kBlockerY});
    AddSprite(blocker, art::Blocker(), art::kBlockerSize, palette::kBlocker, Order::Stopper);
    AddCollider<engine::BoxCollider>(blocker, Category::Blocker, Category::Ball).size = {
        kFieldWidth, 0.06f};
    blocker.SetActive(false);
    field.blocker = &blocker;
    return field;
}

}  // namespace

void BuildCamera(Scene& scene) {
    SceneObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraHalfHeight;
    camera.backgroundColour = palette::kBackground;
}

Field BuildField(Scene& scene, const EffectTemplates& fx) {
    engine::SpriteRenderer& warningLine = BuildWalls(scene);
    Field field = BuildPlayer(scene, fx);
    field.warningLine = &warningLine;
    return field;
}

// The count of balls in play, beside the stopper; the screens carry the rest.
void BuildBallCount(Scene& scene) {
    SceneObject& count = scene.CreateObject("BallCount");
    auto& hud = count.AddComponent<FieldHud>();
    SceneObject& object = scene.CreateObject("Balls");
    object.transform().position({0.55f, kStopperY - 0.35f});
    auto& text = object.AddComponent<engine::WorldText>();
    text.fontHeight = 0.22f;
    text.colour = palette::kTextDim;
    text.align = engine::TextAlign::Center;
    text.bold = true;
    text.sortingOrder = Order::Hud;
    hud.balls = &text;
}

}  // namespace GameScene
