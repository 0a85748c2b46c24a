#include "game/scene/FieldBuilder.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "game/art/Palette.h"
#include "game/art/Sprites.h"
#include "game/art/UiSprites.h"
#include "game/core/FieldLayout.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/DragHint.h"
#include "game/playfield/FieldHud.h"
#include "game/playfield/StopperArc.h"
#include "game/playfield/StopperDragControl.h"
#include "game/scene/BuildKit.h"

using engine::Scene;
using namespace FieldLayout;
namespace palette = art::palette;

namespace GameScene {
namespace {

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

    // The line a brick must not reach: drawn so the player sees where the game ends.
    SceneObject& bottom = scene.CreateObject("BottomLine");
    bottom.transform().position({0, kBottomLineY});
    AddSprite(bottom, art::WarningLine(), art::kWarningLineSize, palette::kBottomLine,
              Order::Lines);

    SceneObject& line = scene.CreateObject("WarningLine");
    line.transform().position({0, kWarningLineY});
    return AddSprite(line, art::WarningLine(), art::kWarningLineSize,
                     palette::kWarning.WithAlpha(0.35f), Order::Lines);
}

// The top is an arc of straight edges, flat in the middle and steeper towards the ends: the
// farther from the middle a ball lands, the wider it leaves, so the player aims by where the
// ball meets the stopper. Eight points on the arc make one polygon of seven edges.
void StopperCollider(SceneObject& stopper) {
    AddCollider<engine::PolygonCollider>(stopper, Category::Stopper, Category::Ball).points =
        StopperOutline(art::kStopperSize, art::kStopperEndSlope,
                       engine::PolygonCollider::kMaxPoints);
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
    logic.doubleScale = {1.5f, 1.5f, 1};  // uniform, so the arc keeps its slopes
    StopperCollider(stopper);
    return stopper;
}

void BuildDragControl(Scene& scene, SceneObject& controller, SceneObject& stopper) {
    SceneObject& drag = scene.CreateObject("StopperDrag");
    auto& control = drag.AddComponent<StopperDragControl>();
    control.controller = &controller;
    control.stopper = &stopper;
    control.wallInnerX = kWallInnerX;
    control.stopperHalfWidth = art::kStopperSize.x / 2;  // the arc ends at the picture's ends
    control.wallGap = 0.35f;                             // wider than a heavy ball
}

// The bottom strip where the finger drags the stopper (and ends slow motion): a faint band
// across the screen with a rim along its top, and the first game's "drag here" over it.
void BuildDragStrip(Scene& scene) {
    constexpr float kHeight = kDragStripTopY - kScreenBottomY;
    constexpr float kWidth = 2 * kCameraHalfHeight * kScreenAspect;
    SceneObject& strip = scene.CreateObject("DragStrip");
    strip.transform().position({0, kScreenBottomY + kHeight / 2});
    AddSprite(strip, art::DragStripBand(), {kWidth, kHeight}, palette::kDragStrip, Order::Field);
    SceneObject& rim = scene.CreateObject("DragStripRim");
    rim.transform().position({0, kDragStripTopY});
    AddSprite(rim, art::WarningLine(), {kFieldWidth, 0.04f}, palette::kDragStripRim, Order::Lines);

    SceneObject& hint = scene.CreateObject("DragHintSign");
    hint.transform().position({0, kStopperY - 0.75f});
    AddSprite(hint, art::DragArrows(), {1.2f, 0.6f}, palette::kText.WithAlpha(0.85f), Order::Hud);
    SceneObject& words = scene.CreateObject("DragHintText", &hint.transform());
    words.transform().localPosition = {0, -0.62f};
    AddText(words, "drag here", 0.36f, palette::kText, Order::Hud);
    scene.CreateObject("DragHint").AddComponent<DragHint>().hint = &hint;
}

// The stopper, the controller it follows, the drag that moves them, the ball spawn point and
// the blocker's shield (off until the power-up runs).
Field BuildPlayer(Scene& scene, const EffectTemplates& fx) {
    Field field{};
    // The stopper stands in the strip, so the controller it follows has nothing to show.
    SceneObject& controller = scene.CreateObject("StopperController");
    controller.transform().position({0, kControllerY});
    BuildDragStrip(scene);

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
    object.transform().position({0, kCameraY});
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
    object.transform().position({0.7f, kStopperY - 0.4f});
    hud.balls = &AddText(object, "", 0.26f, palette::kTextDim, Order::Hud);
}

}  // namespace GameScene
