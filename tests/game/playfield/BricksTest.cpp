// Bricks: the life draw, damage and score per hit, the hit burst and its tint, the colour by
// life, and the bottom line that ends the game.
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/PlayfieldFixture.h"
#include "game/powerups/PowerupsManager.h"
#include "game/session/GameFinishedManager.h"
#include "game/session/MainGameHandler.h"
#include "game/session/ScoreHandler.h"

using engine::Scene;

namespace {

// Checks a brick by forcing its life, handing it contacts and reading back life, score, effects
// and tint. BuildBrick makes a new scene with one brick, and Hit calls its contact handler
// directly; one test sends real balls through the physics instead. Life, score and bursts change
// during the hit and are checked at once, while tint, text and removal need a further frame. Each
// build replaces the scene, so pointers taken from an earlier one must not be kept.
const Colour kLow{0, 0, 1, 1};   // colorA
const Colour kHigh{1, 1, 0, 1};  // colorB

class BricksTest : public playfield_test::PlayfieldFixture {
protected:
    // One brick at `at` whose life draw can only give `life`; the session pieces it calls.
    void BuildBrick(Vector at, int life, IntPair range = {0, 0}) {
        ball_ = nullptr;  // it belonged to the previous scene
        Build([=, this](Scene& s) {
            AddManagers(s, kScores | kMainGame | kFinish | kRows | kPowerups);

            SceneObject& burst = s.CreateTemplate("Burst");
            burst.tag = "Burst";
            // Not zero, so the bursts can be seen to keep the template's rotation.
            burst.transform().localRotation = 30;
            auto& effect = burst.AddComponent<EnemyBrickHItEffect>();
            effect.particle = &burst.AddComponent<engine::ParticleSystem>();
            SceneObject& wreck = s.CreateTemplate("Wreck");
            wreck.tag = "Wreck";

            SceneObject& obj = s.CreateObject("Brick");
            obj.transform().localPosition = at;
            brick = &obj.AddComponent<EnemyBricks>();
            // The default range is empty, so the life decides. The upper bound is exclusive: a
            // life of 3 gives the range 3 to 4, which can only draw 3.
            brick->randomLife = range.y > range.x ? range : IntPair{life, life + 1};
            brick->colorA = kLow;
            brick->colorB = kHigh;
            brick->spriteRend = &obj.AddComponent<engine::SpriteRenderer>();
            brick->textMesh = &obj.AddComponent<engine::WorldText>();
            brick->hitAnimation = &obj.AddComponent<engine::Animation>();
            brick->hitAnimation->AddClip(engine::AnimationClip::ScalePunch("hit", 0.2f, 1.2f));
            brick->hitAnimation->clip = "hit";
            brick->bricksHitParticle = &effect;
            brick->destructionEffect = &wreck;
        });
        // The brick draws its life and takes its tint and text in this frame, so a test finds them
        // ready.
        Frames(1);
    }
    // The default point lies off the brick's centre and has a depth of 5, so a test can tell a
    // burst at the contact from one at the brick and see the depth dropped to 0.
    void Hit(std::vector<Vector> points = {{0.25f, 2.4f, 5}}) {
        brick->OnContact(contacts.Touch(*ball(), points));
    }
    // Made on first use and then kept, so repeated hits in one scene come from the same ball.
    SceneObject* ball() {
        if (!ball_) ball_ = &scene->CreateObject("Ball");
        return ball_;
    }
    std::vector<SceneObject*> Bursts() const { return Tagged("Burst"); }

    EnemyBricks* brick = nullptr;
    SceneObject* ball_ = nullptr;
};

TEST_F(BricksTest, DrawnLifeFoldsBackAboveMaxLife) {
    struct Case {
        int draw;
        float maxLife;
        float life;
    };
    // A draw above maxLife has maxLife taken off: with a maximum of 7, 8 becomes 1 and 10 becomes
    // 3, while 7 itself stays. With a maximum of 4, 6 becomes 2.
    for (Case c : {Case{1, 7, 1}, Case{7, 7, 7}, Case{8, 7, 1}, Case{9, 7, 2}, Case{10, 7, 3},
                   Case{6, 4, 2}}) {
        SCOPED_TRACE(c.draw);
        Build([&](Scene& s) {
            s.CreateObject("Rows").AddComponent<EnemyManager>();
            auto& b = s.CreateObject("Brick").AddComponent<EnemyBricks>();
            b.randomLife = {c.draw, c.draw + 1};
            b.maxLife = c.maxLife;
            brick = &b;
        });
        Frames(1);
        EXPECT_EQ(brick->life, c.life);
        // The brick has entered itself in the manager's list by the end of its first frame.
        ASSERT_EQ(EnemyManager::instance->BricksList.size(), 1u);
        EXPECT_EQ(EnemyManager::instance->BricksList[0].get(), brick);
    }
}

TEST_F(BricksTest, DefaultDrawsStayWithinOneToSevenWithLowLivesTwiceAsOften) {
    // Indexed by life from 1 to 7; slot 0 stays unused. The range assertions below also keep the
    // index inside the array.
    int counts[8] = {};
    Build([&](Scene& s) {
        s.CreateObject("Rows").AddComponent<EnemyManager>();
        for (int i = 0; i < 7000; ++i) s.CreateObject("Brick").AddComponent<EnemyBricks>();
    });
    Frames(1);
    for (auto& ref : EnemyManager::instance->BricksList) {
        float life = ref->life;
        ASSERT_GE(life, 1);
        ASSERT_LE(life, 7);
        ++counts[static_cast<int>(life)];
    }
    // 1..3 are drawn with weight 2 of 10, 4..7 with weight 1 of 10.
    for (int l = 1; l <= 3; ++l) EXPECT_NEAR(counts[l], 1400, 200) << l;
    // Of 7000 bricks a tenth is 700 and two tenths are 1400. For independent draws the spread is
    // about 25 and 33, so both tolerances are near six times that and chance failures are very
    // rare.
    for (int l = 4; l <= 7; ++l) EXPECT_NEAR(counts[l], 700, 150) << l;
}

TEST_F(BricksTest, EachHitTakesLifeAndScoresOnePoint) {
    struct Case {
        int life;
        bool heavy;
        float lifeAfter;
        bool broken;
    };
    // A heavy hit takes 2 instead of 1 but still scores one point. Life is not held at zero: 1
    // goes to -1, and zero or less counts as broken.
    for (Case c : {Case{3, false, 2, false}, Case{1, false, 0, true}, Case{3, true, 1, false},
                   Case{1, true, -1, true}, Case{2, true, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.life) + (c.heavy ? " heavy" : ""));
        BuildBrick({0, 3}, c.life);
        // Set after the build and with no frame before the hit, so the timer is still full.
        if (c.heavy) powerups->heavy_tmr = 5;
        Hit();
        EXPECT_EQ(brick->life, c.lifeAfter);
        EXPECT_EQ(scores->score(), 1);
        EXPECT_EQ(brick->destroyed, c.broken);
        // The brick is only marked for removal at this point, which is why its fields can still be
        // read.
        EXPECT_EQ(brick->object().isDestroying(), c.broken);
        EXPECT_EQ(Tagged("Wreck").size(), c.broken ? 1u : 0u);
        // A brick that lives on pops; a broken one bursts where it stood, not at the contact.
        EXPECT_EQ(brick->hitAnimation->isPlaying(), !c.broken);
        ASSERT_EQ(Bursts().size(), 1u);
        Vector burstAt = Bursts()[0]->transform().position();
        EXPECT_EQ(burstAt, c.broken ? Vector(0, 3, 0) : Vector(0.25f, 2.4f, 0));
        EXPECT_EQ(Bursts()[0]->transform().rotation(), 30);
    }
}

TEST_F(BricksTest, BrokenBrickGoesWithItsEffectsAndLeavesTheList) {
    BuildBrick({1, 3}, 1);
    Hit();
    SceneObject* wreck = Tagged("Wreck").at(0);
    EXPECT_EQ(wreck->transform().position(), Vector(1, 3, 0));
    EXPECT_EQ(wreck->transform().rotation(), 0);
    Frames(1);
    EXPECT_TRUE(rows->BricksList.empty());
    EXPECT_EQ(scene->Find("Brick"), nullptr);
    // The effects go three seconds after they appear.
    Seconds(2.9);
    // The frame above plus 2.9 seconds stays just short of three seconds; the next 0.2 goes past
    // it.
    EXPECT_EQ(Tagged("Wreck").size(), 1u);
    EXPECT_EQ(Bursts().size(), 1u);
    Seconds(0.2);
    EXPECT_TRUE(Tagged("Wreck").empty());
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(BricksTest, ContactOnABrokenBrickScoresNothingButStillBursts) {
    BuildBrick({0, 3}, 1);
    Hit();
    // No frame runs between the hits, so the broken brick is still there to receive the second.
    // Its burst ignores the point given here and appears at the brick.
    Hit({{0.5f, 2.5f}});
    EXPECT_EQ(brick->life, 0);
    EXPECT_EQ(scores->score(), 1);
    EXPECT_EQ(Tagged("Wreck").size(), 1u);
    ASSERT_EQ(Bursts().size(), 2u);
    EXPECT_EQ(Bursts()[1]->transform().position(), Vector(0, 3, 0));
}

// The real path: two balls meet a brick of life 1 in the same physics step. The first
// contact breaks it; the second, delivered to the brick pending destruction, scores nothing
// and still bursts.
TEST_F(BricksTest, TwoBallsInOneStepBreakTheBrickOnceAndBurstTwice) {
    // Balls that meet each other are Box2D's; the game's, which do not, are the ball solver's.
    for (bool gameBalls : {false, true}) {
        SCOPED_TRACE(gameBalls ? "ball solver" : "Box2D");
        BuildBrick({0, 3}, 1);
        auto& box = brick->object().AddComponent<engine::BoxCollider>();
        box.size = {0.7f, 0.7f};
        box.material = {1, 0};
        box.Refresh();
        // The brick reaches from -0.35 to 0.35, so both balls, 0.1 in radius, meet its underside
        // while staying 0.2 clear of each other.
        for (float x : {-0.2f, 0.2f}) {
            SceneObject& b = scene->CreateObject("Ball");
            b.SetActive(false);  // enters the world once its filter is set
            b.transform().localPosition = {x, 2.45f};  // 0.1 below the underside
            // At 12 units a second the 0.1 gap is crossed in about 8 ms, within the single frame
            // run below.
            b.AddComponent<engine::Body>().velocity({0, 12});
            auto& circle = b.AddComponent<engine::CircleCollider>();
            circle.radius = 0.1f;
            if (gameBalls) {
                circle.material = {1, 0};
                circle.category = 2;
                // Every bit but the balls' own category, so the two balls do not collide with each
                // other.
                circle.mask = static_cast<uint16_t>(~2);
            }
            b.SetActive(true);
        }
        // Confirms which solver has the balls before the step; otherwise both rounds could test
        // the same one unnoticed.
        EXPECT_EQ(scene->physics().solverBallCount(), gameBalls ? 2u : 0u);
        Frames(1);
        EXPECT_TRUE(brick->destroyed);
        EXPECT_EQ(scores->score(), 1);
        EXPECT_EQ(Tagged("Wreck").size(), 1u);
        ASSERT_EQ(Bursts().size(), 2u);
        for (SceneObject* burst : Bursts())
            EXPECT_EQ(burst->transform().position(), Vector(0, 3, 0));
        Frames(1);
        EXPECT_EQ(scene->Find("Brick"), nullptr);
    }
}

TEST_F(BricksTest, ContactWithoutPointsBurstsAtTheBrick) {
    // With a life of 4 the brick survives, so the burst is at its centre because the contact has
    // no point, not because the brick broke.
    BuildBrick({2, 3}, 4);
    Hit({});
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_EQ(Bursts()[0]->transform().position(), Vector(2, 3, 0));
    EXPECT_TRUE(brick->hitAnimation->isPlaying());
}

TEST_F(BricksTest, TintFollowsLifeAtTheEndOfTheFrameAndTheBurstWearsTheOldTint) {
    BuildBrick({0, 3}, 5);
    EXPECT_EQ(brick->spriteRend->colour, kHigh);
    EXPECT_EQ(brick->textMesh->text, "5");
    Hit();
    auto* effect = Bursts().at(0)->GetComponent<EnemyBrickHItEffect>();
    ASSERT_NE(effect, nullptr);
    // The copy's effect tints the copy's own particles, not the template's.
    EXPECT_NE(effect->particle.get(), brick->bricksHitParticle->particle.get());
    // The life is already 4 here, but the sprite is not tinted again until the next frame, so the
    // burst takes the colour of life 5.
    EXPECT_EQ(effect->particle->startColour, kHigh);
    EXPECT_EQ(brick->bricksHitParticle->particle->startColour, Colour::White());
    Frames(1);
    EXPECT_EQ(brick->spriteRend->colour, kLow);
    EXPECT_EQ(brick->textMesh->text, "4");
}

TEST_F(BricksTest, TextShowsNonWholeLifeAsADecimal) {
    BuildBrick({0, 3}, 3);
    // Set by hand, since hits take whole amounts.
    brick->life = 2.5f;
    Frames(1);
    EXPECT_EQ(brick->textMesh->text, "2.5");
}

TEST_F(BricksTest, BrickOnTheBottomLineEndsTheGameInItsFirstFrame) {
    struct Case {
        float y;
        bool ends;
    };
    // The line itself counts: a brick at exactly -1.7 ends the game, one at -1.69 does not.
    for (Case c : {Case{-1.7f, true}, Case{-1.69f, false}, Case{-3, true}}) {
        SCOPED_TRACE(c.y);
        BuildBrick({0, c.y}, 3);
        EXPECT_EQ(finish->gameOver, c.ends);
        EXPECT_EQ(main->isGameOver, c.ends);
    }
}

TEST_F(BricksTest, BrickBelowTheLineAfterGameOverCallsNothing) {
    BuildBrick({0, 3}, 3);
    // Only the flag is set, without CallGameOver, so isGameOver could turn true only through a new
    // call from the brick.
    finish->gameOver = true;
    brick->transform().position({0, -2, 0});
    Frames(1);
    EXPECT_FALSE(main->isGameOver);
}

TEST_F(BricksTest, BrickWithoutItsManagersStillTakesHits) {
    Build([&](Scene& s) {
        auto& b = s.CreateObject("Brick").AddComponent<EnemyBricks>();
        b.randomLife = {2, 3};
        // Well below the bottom line, so that check also has to cope without a game to end.
        b.transform().localPosition = {0, -5, 0};
        brick = &b;
    });
    Frames(1);
    Hit();
    Hit();
    EXPECT_TRUE(brick->destroyed);
    Frames(1);
    EXPECT_EQ(scene->Find("Brick"), nullptr);
}

}  // namespace
