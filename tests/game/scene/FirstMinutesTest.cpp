// The game scene as a new player meets it: a game nobody plays ends soon at the bottom line, the
// stopper can be grabbed where it stands, the first game shows where to drag until the first
// drag, the stopper's arc turns balls by where they land, and a new row grows in while its
// bricks' colliders are whole from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "game/art/Sprites.h"
#include "game/core/FieldLayout.h"
#include "game/demo/Autopilot.h"
#include "game/demo/GameRunner.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/BrickHitFlash.h"
#include "game/playfield/DragHint.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/playfield/StopperDragControl.h"
#include "game/scene/BuildKit.h"
#include "game/scene/EffectsBuilder.h"
#include "game/scene/FieldBuilder.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameSelectMenu.h"
#include "game/session/GameFinishedManager.h"
#include "support/SceneFixture.h"

using engine::Scene;

namespace {

constexpr float kDegrees = 180 / 3.14159265f;

// Nobody touches the field: the ball goes up and down its column, every other brick comes
// down, and the game must end at the bottom line by 28 s, whatever the rows hold.
TEST(IdleGameTest, EndsAtTheBottomLineBy28SecondsOnEverySeed) {
    engine::Prefs::Close();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Time::Reset();
        engine::HeadlessBackend headless;
        Autopilot pilot(headless);
        pilot.idle = true;
        GameRunner run(pilot, seed);
        while (run.games().empty() && engine::Time::time < 120) run.Frame();
        ASSERT_EQ(run.games().size(), 1u);
        EXPECT_LE(run.games()[0].seconds, 28.0);
        bool atBottom = false;
        for (auto& brick : EnemyManager::instance->BricksList)
            if (brick && brick->transform().position().y <= FieldLayout::kBottomLineY)
                atBottom = true;
        EXPECT_TRUE(atBottom) << "the game ended some other way";
    }
    engine::Time::Reset();
}

class FirstMinutesTest : public testing_support::SceneFixture {
protected:
    void BuildGame() {
        Build(GameScene::Build);
        Frames(2);
    }
    void StartGame() {
        GameSelectMenu::instance->OnPlayButtonClick();
        Frames(2);
    }
    // The pointer for the coming frames: down or held at `at` (screen pixels), or up.
    void Pointer(bool held, Vector at) {
        backend.script = [=](engine::InputState& in) {
            in.pointerDown = held && !in.pointerHeld;
            in.pointerUp = !held && in.pointerHeld;
            in.pointerHeld = held;
            in.pointerPosition = at;
        };
    }
    Vector OnScreen(Vector world) { return engine::Camera::main()->WorldToScreenPoint(world); }
};

TEST_F(FirstMinutesTest, APressOnTheStopperDragsItAndEndsTheFirstGamesHint) {
    BuildGame();
    SceneObject* hint = scene->Find("DragHintSign");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf()) << "no hint on the main menu";
    StartGame();
    EXPECT_TRUE(hint->activeSelf());

    SceneObject& stopper = BallStopper::instance->object();
    Vector top = stopper.transform().position() + Vector{0, FieldLayout::kStopperHalfHeight};
    EXPECT_LT(OnScreen(top).y, 0.2f * engine::Screen::height()) << "its top is in the strip";

    Vector grab = OnScreen(stopper.transform().position());
    Pointer(true, grab);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Pointer(true, grab + Vector{6.f * i, 0});
        Frames(1);
    }
    EXPECT_TRUE(StopperDragControl::instance->dragging());
    EXPECT_GT(stopper.transform().position().x, 0.3f);
    Pointer(false, grab);
    Frames(1);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(DragHint::kPrefKey, 0), 1);

    // The next game (the store lives on in memory) goes without it.
    BuildGame();
    StartGame();
    hint = scene->Find("DragHintSign");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());
}

// A ball dropped straight down on the stopper at growing distances from its middle: it leaves
// straight up from the middle, more slanted the farther out it lands, and never flatter than the
// arc's ends allow. (Pieces made of separate boxes failed this: at a seam a box's corner turned
// the ball back towards the middle.)
TEST_F(FirstMinutesTest, TheStoppersArcTurnsABallByWhereItLands) {
    engine::Body* ball = nullptr;
    Build([&](Scene& s) {
        GameScene::BuildCamera(s);
        GameScene::BuildField(s, GameScene::BuildEffects(s));
        SceneObject& o = s.CreateObject("Ball");
        ball = &o.AddComponent<engine::Body>();
        auto& collider = GameScene::AddCollider<engine::CircleCollider>(
            o, GameScene::Category::Ball, GameScene::Category::Stopper);
        collider.radius = FieldLayout::kBallRadius;
    });
    Frames(1);
    const float halfWidth = art::kStopperSize.x / 2;
    std::vector<float> angles;
    for (float share : {0.f, 0.15f, 0.35f, 0.55f, 0.75f, 0.95f}) {
        ball->transform().position({share * halfWidth, FieldLayout::kStopperY + 1});
        ball->velocity({0, -7});
        Frames(1);
        for (int i = 0; i < 120 && ball->velocity().y < 0; ++i) Frames(1);
        Vector v = ball->velocity();
        ASSERT_GT(v.y, 0) << "the ball at " << share << " never came back up";
        angles.push_back(std::atan2(v.x, v.y) * kDegrees);
    }
    // The outline's edges turn it by steps, and the corners between them blend the steps.
    EXPECT_NEAR(angles[0], 0, 0.5f);
    for (size_t i = 1; i < angles.size(); ++i) EXPECT_GE(angles[i], angles[i - 1] - 0.5f) << i;
    EXPECT_GT(angles[2], 10.f);
    EXPECT_GT(angles[4], angles[2] + 10);
    EXPECT_GT(angles.back(), 35.f);
    EXPECT_LE(angles.back(), 2 * art::kStopperEndSlope + 1);
}

// Right after a step the new row shows nothing where the old top row still stands, then grows
// to full size; its bricks collide at full size all along, and a hit flashes over the picture
// while the brick's own tint, which the hit burst takes, stays the life's colour.
TEST_F(FirstMinutesTest, ANewRowGrowsInWithWholeCollidersAndHitsFlashOverTheTint) {
    BuildGame();
    EnemyManager& rows = *EnemyManager::instance;
    rows.objectToSpawn = {rows.objectToSpawn.front()};  // bricks only
    rows.SpawnRow();
    Frames(1);
    SceneObject& row = *rows.rowList.back();
    SceneObject& brick = *engine::Registry::objects().Get(row.transform().children().front());
    SceneObject* picture = engine::Registry::objects().Get(brick.transform().children().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->transform().localScale.x, 0.f);
    EXPECT_FLOAT_EQ(brick.GetComponent<engine::BoxCollider>()->size.x, art::kBrickSize.x);
    EXPECT_FLOAT_EQ(brick.transform().lossyScale().x, 1.f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(picture->transform().localScale.x, 1.f);

    auto* bricks = brick.GetComponent<EnemyBricks>();
    auto* flash = brick.GetComponent<BrickHitFlash>();
    ASSERT_TRUE(bricks && flash);
    bricks->life = 5;
    Frames(1);
    // Above the new row, under the top wall: the ball goes up, bounces and comes down on it
    // (below it stand the older rows, whatever they hold).
    HeroBallHandler::instance->AddNewBall(brick.transform().position() + Vector{0, 0.75f});
    for (int i = 0; i < 60 && bricks->life == 5; ++i) Frames(1);
    ASSERT_EQ(bricks->life, 4) << "the ball never reached the brick";
    // One hit is enough: the ball stops (a ball at rest stays at rest) and the flash can fade.
    HeroBallHandler::instance->ballList.back()->rigid->velocity({0, 0});
    EXPECT_GT(flash->flash->colour.a, 0.3f);
    EXPECT_GT(bricks->textMesh->object().transform().localScale.x, 1.05f);
    EXPECT_EQ(bricks->spriteRend->colour, bricks->colorA) << "life 4 shows colorA, unflashed";
    Seconds(0.4);
    EXPECT_EQ(flash->flash->colour.a, 0.f);
    EXPECT_FLOAT_EQ(bricks->textMesh->object().transform().localScale.x, 1.f);
}

}  // namespace
