// Balls: the first push, the constant speed, the heavy look, the skin, the loss below the
// stopper and the game over when the last one goes; the shooter's projectile; and one run with
// the real physics, a ball bouncing off a brick and a wall.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "game/playfield/BallStopper.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/FireBall.h"
#include "game/playfield/HeroBallHandler.h"
#include "game/playfield/PlayfieldFixture.h"
#include "game/powerups/PowerupsManager.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"
#include "game/shop/BuyBallHandler.h"

using engine::Scene;
using playfield_test::RecordingSounds;

namespace {

// Runs balls and shots through a small hand-built field and reads back what they did. A test calls
// BuildField first, since it creates the scene and managers that the rest relies on, then adds
// balls with AddBall or shots with Fire. It then sets velocity, position or timers directly, steps
// the game with Frames or Seconds, and checks the ball list, the recorded sounds and the tagged
// objects. FireBallTest reuses the same field, so a shot can be seen to stay out of the ball list.
constexpr float kEps = 1e-4f;

class BallsTest : public playfield_test::PlayfieldFixture {
protected:
    // The session pieces, a ball template with a body and both trails (or none), a spawn point
    // and a stopper at y -4; `extra` adds what a test needs.
    void BuildField(bool trails = true, std::function<void(Scene&)> extra = {}) {
        // The arguments are copied into the build function. What extra itself captured by
        // reference still lives in the calling test, which outlasts this call.
        Build([=, this](Scene& s) {
            AddManagers(s, kScores | kMainGame | kFinish | kBalls | kPowerups)
                .AddComponent<RecordingSounds>();

            SceneObject& ball = s.CreateTemplate("Ball");
            // Copies of the template carry this tag, so Tagged("Ball") finds balls in play. The
            // template itself is not counted: tests expect an empty result while it still exists.
            ball.tag = "Ball";
            ball.transform().localScale = {0.3f, 0.3f, 1};
            ball.AddComponent<engine::Body>();
            ball.AddComponent<engine::CircleCollider>().material = {1, 0};
            auto& hero = ball.AddComponent<HeroBall>();
            hero.graphics = &ball.AddComponent<engine::SpriteRenderer>();
            // Without trails both pointers stay unset, which is the case
            // BallWithoutBothTrailsNeverChangesSize needs.
            if (trails) {
                hero.normalTrail = &s.CreateObject("Normal", &ball.transform())
                                        .AddComponent<engine::TrailRenderer>();
                hero.heavyTrail = &s.CreateObject("Heavy", &ball.transform())
                                       .AddComponent<engine::TrailRenderer>();
            }
            balls->ball = &ball;

            SceneObject& loss = s.CreateTemplate("Loss");
            loss.tag = "Loss";
            // Not zero, so a test can tell that the effect keeps the template's rotation.
            loss.transform().localRotation = 45;
            balls->destructionParticle = &loss;

            SceneObject& spawn = s.CreateObject("Spawn");
            spawn.transform().localPosition = {0.5f, -3, 0};
            balls->spawnPoint = &spawn.AddComponent<engine::SpriteRenderer>();

            SceneObject& stopper = s.CreateObject("Stopper");
            stopper.transform().localPosition = {0, -4, 0};
            stopper.AddComponent<BallStopper>();
            // Comes last, so a test's additions find the managers and the ball template in place
            // and still share the first frame below.
            if (extra) extra(s);
        });
        // Lets the first-frame work happen before a test begins, such as hiding the spawn marker,
        // which the first test checks straight after the build.
        Frames(1);
    }
    // Uses at(), so a missing ball throws and fails the test instead of reading past the end of
    // the list.
    HeroBall& Ball(size_t i) { return *balls->ballList.at(i); }
    // Adds a ball and runs the frame in which it records its size and is launched. A test can then
    // set its own velocity without the launch overwriting it.
    HeroBall& AddBall(Vector at) {
        balls->AddNewBall(at);
        Frames(1);  // its first frame
        return *balls->ballList.back();
    }
};

TEST_F(BallsTest, NewBallLeavesStraightUpAtBallSpeed) {
    BuildField();
    EXPECT_FALSE(balls->spawnPoint->enabled());  // the marker is hidden in play
    balls->AddNewBall({1, 2});
    ASSERT_EQ(balls->ballList.size(), 1u);
    EXPECT_EQ(Ball(0).transform().position(), Vector(1, 2, 0));
    EXPECT_EQ(Ball(0).transform().rotation(), 0);
    // BuildField never sets rigid, so the ball has to have found its own body by the time
    // AddNewBall returns.
    EXPECT_EQ(Ball(0).rigid.get(), Ball(0).GetComponent<engine::Body>());
    Frames(1);
    EXPECT_EQ(Ball(0).startingSize, Vector(0.3f, 0.3f, 1));
    Vector v = Ball(0).rigid->velocity();
    EXPECT_NEAR(v.x, 0, kEps);
    EXPECT_NEAR(v.y, 7, kEps);
    // The whole list is compared, so an extra sound fails the test as well as a missing one.
    EXPECT_EQ(RecordingSounds::played, std::vector<std::string>{"spawn"});
}

TEST_F(BallsTest, SpeedIsRestoredWithoutTurningTheBall) {
    BuildField();
    HeroBall& ball = AddBall({0, 0});
    struct Case {
        Vector set;
        Vector expected;
    };
    // The direction is kept and the length becomes 7. (0.3, -0.4) has length 0.5 and is scaled by
    // 14 to (4.2, -5.6); (-20, 15) has length 25 and is slowed by 0.28 to (-5.6, 4.2). A ball at
    // rest has no direction and stays at rest.
    for (Case c : {Case{{1, 0}, {7, 0}}, Case{{0.3f, -0.4f}, {4.2f, -5.6f}},
                   Case{{-20, 15}, {-5.6f, 4.2f}}, Case{{0, 0}, {0, 0}}}) {
        SCOPED_TRACE(c.set.x);
        // Each case starts from the origin, so the movement of earlier cases does not add up.
        ball.transform().position({0, 0, 0});
        ball.rigid->velocity(c.set);
        Frames(1);
        Vector v = ball.rigid->velocity();
        EXPECT_NEAR(v.x, c.expected.x, kEps);
        EXPECT_NEAR(v.y, c.expected.y, kEps);
    }
}

TEST_F(BallsTest, HeavyBallIsBiggerWithTheHeavyTrailUntilTheTimerRunsOut) {
    BuildField();
    HeroBall& ball = AddBall({0, 0});
    // Long enough to be still running when the ball looks at it in the next frame.
    powerups->heavy_tmr = 0.5f;
    Frames(1);
    EXPECT_NEAR(ball.transform().localScale.x, 0.3f * 1.45f, kEps);
    // The depth is scaled along with the rest, from 1 to 1.45.
    EXPECT_EQ(ball.transform().localScale.z, 1.45f);
    EXPECT_FALSE(ball.normalTrail->enabled());
    EXPECT_TRUE(ball.heavyTrail->enabled());
    // The copy switches its own trails, not the template's.
    EXPECT_EQ(&ball.heavyTrail->object().transform().parent()->object(), &ball.object());
    powerups->heavy_tmr = 0;
    Frames(1);
    EXPECT_EQ(ball.transform().localScale, Vector(0.3f, 0.3f, 1));
    EXPECT_TRUE(ball.normalTrail->enabled());
    EXPECT_FALSE(ball.heavyTrail->enabled());
}

TEST_F(BallsTest, BallWithoutBothTrailsNeverChangesSize) {
    BuildField(false);
    HeroBall& ball = AddBall({0, 0});
    // The timer outlasts both frames, so only the missing trails can keep the size as it was.
    powerups->heavy_tmr = 5;
    Frames(2);
    EXPECT_EQ(ball.transform().localScale, Vector(0.3f, 0.3f, 1));
}

TEST_F(BallsTest, BallWearsTheChosenSkin) {
    BuyBallHandler* shop = nullptr;
    BuyItem* item = nullptr;
    // The references are filled while BuildField runs, so shop and item are set once it returns.
    BuildField(true, [&](Scene& s) {
        SceneObject& o = s.CreateObject("Shop");
        shop = &o.AddComponent<BuyBallHandler>();
        item = &s.CreateObject("Skin").AddComponent<BuyItem>();
        item->sprite = &item->object().AddComponent<engine::SpriteRenderer>();
        item->sprite->sprite = engine::Sprite::Circle();
    });
    HeroBall& ball = AddBall({0, 0});
    EXPECT_FALSE(ball.graphics->sprite);  // no skin chosen yet
    // The ball is already in play here, so the skin must be looked up after the launch too.
    shop->shopItemToUse = item;
    Frames(1);
    EXPECT_EQ(ball.graphics->sprite, engine::Sprite::Circle());
}

TEST_F(BallsTest, BallIsLostOnlyMoreThanTheMarginBelowTheStopper) {
    struct Case {
        float y;
        bool lost;
    };
    // The stopper is at -4, so the two cases bracket the margin: 0.44 below it is still in play,
    // 0.46 below is lost.
    for (Case c : {Case{-4.44f, false}, Case{-4.46f, true}}) {
        SCOPED_TRACE(c.y);
        BuildField();
        // A second ball well above the stopper keeps the list from emptying, which would end the
        // game.
        HeroBall& kept = AddBall({0, 2});
        HeroBall& ball = AddBall({0, 0});
        RecordingSounds::played.clear();
        // At speed 7 the ball would cross the 0.02 between the two cases in about 3 ms. A ball at
        // rest is not sped up again, so it is judged where it is put.
        ball.rigid->velocity({0, 0});
        ball.transform().position({0, c.y, 0});
        // Reads empty once the ball is gone. After the frame the plain reference must not be used
        // in the lost case.
        Ref<HeroBall> watched = ball;
        Frames(1);
        EXPECT_EQ(!watched, c.lost);
        EXPECT_EQ(balls->ballList.size(), c.lost ? 1u : 2u);
        EXPECT_EQ(balls->ballList.at(0).get(), &kept);
        EXPECT_EQ(Count("death"), c.lost ? 1 : 0);
        EXPECT_FALSE(finish->gameOver);  // another ball is still in play
    }
}

TEST_F(BallsTest, LosingTheLastBallEndsTheGameWithSoundAndEffect) {
    BuildField();
    HeroBall& ball = AddBall({0, 0});
    ball.rigid->velocity({0, 0});
    ball.transform().position({0.25f, -5, 0});
    Frames(1);
    EXPECT_TRUE(balls->ballList.empty());
    EXPECT_TRUE(finish->gameOver);
    EXPECT_TRUE(main->isGameOver);
    EXPECT_EQ(Count("death"), 1);
    ASSERT_EQ(Tagged("Loss").size(), 1u);
    SceneObject* loss = Tagged("Loss")[0];
    EXPECT_NEAR(loss->transform().position().x, 0.25f, 0.05f);
    EXPECT_EQ(loss->transform().rotation(), 45);
    Frames(1);
    EXPECT_TRUE(Tagged("Ball").empty());
    // The effect removes itself after about three seconds; the extra 0.05 steps past that moment.
    Seconds(3.05);
    EXPECT_TRUE(Tagged("Loss").empty());
}

TEST_F(BallsTest, GameOverRemovesEveryBallSilently) {
    BuildField();
    AddBall({0, 0});
    AddBall({1, 0});
    // Drops the spawn sounds, so whatever is in the list at the end came from the game over.
    RecordingSounds::played.clear();
    finish->CallGameOver();
    // The list empties during the call itself, while the ball objects are checked a frame later.
    EXPECT_TRUE(balls->ballList.empty());
    Frames(1);
    EXPECT_TRUE(Tagged("Ball").empty());
    EXPECT_TRUE(Tagged("Loss").empty());
    EXPECT_TRUE(RecordingSounds::played.empty());
}

TEST_F(BallsTest, WKeyAddsABallAtTheSpawnPointEvenOutsideAGame) {
    BuildField();
    backend.script = [](engine::InputState& in) {
        in.keysDown[static_cast<int>(engine::Key::W)] = true;
    };
    Frames(1);
    // The key is down for a single frame and must give exactly one ball.
    backend.script = nullptr;
    ASSERT_EQ(balls->ballList.size(), 1u);
    EXPECT_EQ(Ball(0).transform().position(), Vector(0.5f, -3, 0));
}

TEST_F(BallsTest, EveryContactPlaysTheHitSound) {
    BuildField();
    HeroBall& ball = AddBall({0, 0});
    SceneObject& wall = scene->CreateObject("Wall");
    // One contact has no points and the other has one, so the sound cannot depend on them.
    ball.OnContact(contacts.Touch(wall, {}));
    ball.OnContact(contacts.Touch(wall, {{0, 1}}));
    EXPECT_EQ(Count("hit"), 2);
}

TEST_F(BallsTest, RealBounceOffABrickAndTheCeilingKeepsTheSpeed) {
    EnemyBricks* brick = nullptr;
    BuildField(true, [&](Scene& s) {
        s.CreateObject("Rows").AddComponent<EnemyManager>();
        SceneObject& b = s.CreateObject("Brick");
        b.tag = "EnemyBrick";
        b.transform().localPosition = {0, 2, 0};
        b.transform().localScale = {0.7f, 0.7f, 1};
        b.AddComponent<engine::BoxCollider>();
        brick = &b.AddComponent<EnemyBricks>();
        // The upper bound is exclusive, so the life is 3 and a single hit leaves 2.
        brick->randomLife = {3, 4};
    });
    HeroBall& ball = AddBall({0, -2});
    // Up at 7 units a second, it meets the brick's underside (y 1.65) in about half a second.
    Seconds(0.6);
    EXPECT_EQ(brick->life, 2);
    EXPECT_EQ(scores->score(), 1);
    EXPECT_GE(Count("hit"), 1);
    Vector v = ball.rigid->velocity();
    EXPECT_LT(v.y, 0);
    EXPECT_NEAR(v.Magnitude(), 7, 0.01f);
    // On the way down nothing stops it: it falls past the stopper and the game ends.
    Seconds(1);
    EXPECT_TRUE(finish->gameOver);
    EXPECT_EQ(Count("death"), 1);
}

class FireBallTest : public BallsTest {
protected:
    // Copies a shot from its own template instead of going through AddNewBall, then runs its first
    // frame, which launches it. Returns the copy's component, not the template's. Needs a scene
    // from BuildField.
    FireBall* Fire(float rotation) {
        FireBall* shot = nullptr;
        SceneObject& pattern = scene->CreateTemplate("Shot");
        pattern.AddComponent<engine::Body>();
        shot = &pattern.AddComponent<FireBall>();
        SceneObject& puff = scene->CreateTemplate("Puff");
        puff.tag = "Puff";
        puff.transform().localRotation = 10;
        shot->destructionParticle = &puff;
        SceneObject& copy = engine::Instantiate(pattern, {1, 0}, rotation);
        Frames(1);
        return copy.GetComponent<FireBall>();
    }
};

TEST_F(FireBallTest, FliesAlongItsOwnUpWithoutJoiningTheBalls) {
    BuildField();
    // Up turned by 90 degrees points along negative x, hence the expected velocity of (-7, 0).
    FireBall* shot = Fire(90);
    Vector v = shot->rigid->velocity();
    EXPECT_NEAR(v.x, -7, kEps);
    EXPECT_NEAR(v.y, 0, kEps);
    EXPECT_TRUE(balls->ballList.empty());
    EXPECT_TRUE(RecordingSounds::played.empty());  // no spawn sound
    // A ball records its size in its first frame; for a shot the field keeps its default.
    EXPECT_EQ(shot->startingSize, Vector());
}

TEST_F(FireBallTest, VanishesOnBricksAndTheTopWallOnly) {
    struct Case {
        const char* tag;
        bool vanishes;
    };
    for (Case c : {Case{"EnemyBrick", true}, Case{"UpperBoundry", true}, Case{"Wall", false},
                   Case{"", false}}) {
        SCOPED_TRACE(c.tag);
        BuildField();
        FireBall* shot = Fire(0);
        SceneObject& other = scene->CreateObject("Other");
        other.tag = c.tag;
        // The shot is at y 2.5 and the contact at 2.7, so the puff's position shows that it
        // appears at the shot and not at the contact.
        shot->transform().position({1, 2.5f, 0});
        shot->OnContact(contacts.Touch(other, {{1, 2.7f}}));
        // Read before any frame has passed: the shot is only marked for removal and can still be
        // asked.
        EXPECT_EQ(shot->object().isDestroying(), c.vanishes);
        auto puffs = Tagged("Puff");
        ASSERT_EQ(puffs.size(), c.vanishes ? 1u : 0u);
        if (c.vanishes) {
            EXPECT_EQ(puffs[0]->transform().position(), Vector(1, 2.5f, 0));
            EXPECT_EQ(puffs[0]->transform().rotation(), 10);
        }
        EXPECT_EQ(Count("hit"), 0);
    }
}

TEST_F(FireBallTest, ShotFallingBelowTheStopperIsRemovedButDoesNotCountAsABall) {
    BuildField();
    // With one real ball in play, a list size of 1 shows that the shot was neither added nor took
    // the ball's place.
    AddBall({0, 0});
    // Turned by 180 degrees, the shot flies downwards.
    FireBall* shot = Fire(180);
    shot->transform().position({1, -5, 0});
    Ref<FireBall> watched = shot;
    Frames(1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(balls->ballList.size(), 1u);
    EXPECT_FALSE(finish->gameOver);
}

// The real path: a shot flies into the seam between two bricks and touches both in one step.
// Each brick takes its hit; the shot, pending destruction after the first, leaves one puff.
TEST_F(FireBallTest, ShotMeetingTwoBricksAtOnceHitsBothAndVanishesOnce) {
    std::vector<EnemyBricks*> bricks;
    BuildField(true, [&](Scene& s) {
        // Each brick is 0.7 wide, so with centres at -0.35 and 0.35 their sides meet at x 0, right
        // above the shot.
        for (float x : {-0.35f, 0.35f}) {
            SceneObject& b = s.CreateObject("Brick");
            b.tag = "EnemyBrick";
            b.transform().localPosition = {x, 2, 0};
            b.AddComponent<engine::BoxCollider>().size = {0.7f, 0.7f};
            bricks.push_back(&b.AddComponent<EnemyBricks>());
            bricks.back()->randomLife = {3, 4};
        }
    });
    SceneObject& pattern = scene->CreateTemplate("Shot");
    pattern.AddComponent<engine::Body>();
    pattern.AddComponent<engine::CircleCollider>().radius = 0.07f;
    auto& fire = pattern.AddComponent<FireBall>();
    fire.rigid = pattern.GetComponent<engine::Body>();
    SceneObject& puff = scene->CreateTemplate("Puff");
    puff.tag = "Puff";
    fire.destructionParticle = &puff;
    engine::Instantiate(pattern, {0, 1.53f}, 0);  // 0.05 below the bricks' undersides

    // At 7 units a second the 0.05 gap takes about 7 ms, so three frames cover the launch, the hit
    // and the removal.
    Frames(3);

    for (EnemyBricks* b : bricks) EXPECT_EQ(b->life, 2);
    EXPECT_EQ(scores->score(), 2);
    EXPECT_EQ(Tagged("Puff").size(), 1u);
    // The template has the same name, so this also relies on Find passing over templates.
    EXPECT_EQ(scene->Find("Shot"), nullptr);
}

}  // namespace
