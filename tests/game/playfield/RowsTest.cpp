// Brick rows: the start-up arrangement, the slide of every row on each new one, the refusal
// after game over, and slots copied from the designer's templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/playfield/EnemyBricks.h"
#include "game/playfield/EnemyManager.h"
#include "game/playfield/PlayfieldFixture.h"
#include "game/session/GameFinishedManager.h"

using engine::Scene;

namespace {

constexpr float kEps = 1e-4f;

class RowsTest : public playfield_test::PlayfieldFixture {
protected:
    // A spawner at (-2, 4) with brick templates and plain slot templates named by their letter.
    void BuildRows(std::vector<std::string> templates = {"brick"}) {
        Build([=, this](Scene& s) {
            AddManagers(s, kFinish | kRows);
            SceneObject& marker = s.CreateObject("Spawner");
            marker.transform().localPosition = {-2, 4, 0};
            rows->startSpawnerPosition = &marker;
            for (auto& name : templates) {
                SceneObject& t = s.CreateTemplate(name);
                t.transform().localPosition = {9, 9, 0};  // where the template stands is no slot
                t.transform().localScale = {0.7f, 0.7f, 1};
                if (name == "brick") {
                    SceneObject& face = s.CreateObject("Face", &t.transform());
                    auto& b = t.AddComponent<EnemyBricks>();
                    b.spriteRend = &face.AddComponent<engine::SpriteRenderer>();
                }
                rows->objectToSpawn.push_back(&t);
            }
        });
        Frames(1);
    }
    // World y of the slots of row i, all of which must be the same.
    float SlotY(size_t i) {
        auto& children = rows->rowList.at(i)->transform().children();
        EXPECT_FALSE(children.empty());
        float y = Slot(i, 0).transform().position().y;
        for (size_t k = 0; k < children.size(); ++k)
            EXPECT_NEAR(Slot(i, k).transform().position().y, y, kEps);
        return y;
    }
    SceneObject& Slot(size_t row, size_t k) {
        auto& children = rows->rowList.at(row)->transform().children();
        return *engine::Registry::objects().Get(children.at(k));
    }
};

TEST_F(RowsTest, StartUpLaysThreeRowsStepApartWithTheLowestTwoStepsDown) {
    BuildRows();
    ASSERT_EQ(rows->rowList.size(), 3u);
    EXPECT_FALSE(rows->firstSpawn);
    EXPECT_FALSE(rows->firstDrop);
    Seconds(0.55);
    const float expected[] = {4 - 1.6f, 4 - 0.8f, 4};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows->rowList[i]->name, "Row");
        ASSERT_EQ(rows->rowList[i]->transform().children().size(), 7u);
        EXPECT_NEAR(SlotY(i), expected[i], kEps);
        for (size_t k = 0; k < 7; ++k) {
            Vector at = Slot(i, k).transform().position();
            EXPECT_NEAR(at.x, -2 + 0.8f * k, kEps);
            EXPECT_EQ(at.z, 0);
            EXPECT_NEAR(Slot(i, k).transform().lossyScale().x, 0.7f, kEps);
        }
    }
    // Every brick registered itself, and each copy tints its own face.
    ASSERT_EQ(rows->BricksList.size(), 21u);
    for (auto& b : rows->BricksList)
        EXPECT_EQ(&b->spriteRend->object().transform().parent()->object(), &b->object());
}

TEST_F(RowsTest, RowSlidesOneStepInHalfASecondLinearly) {
    BuildRows();
    Seconds(0.6);
    float before = SlotY(2);
    rows->SpawnRow();
    // The first step runs inside the call with the last frame's time: 15 frames later the row
    // has gone 16 of the 30 frames of its move.
    Frames(15);
    EXPECT_NEAR(SlotY(2), before - 0.8f * 16 / 30, kEps);
    Seconds(0.3);
    EXPECT_NEAR(SlotY(2), before - 0.8f, kEps);
    EXPECT_NEAR(SlotY(3), 4, kEps);
}

TEST_F(RowsTest, SecondCallDuringAMoveStartsFromWhereTheRowHasGot) {
    BuildRows();
    Seconds(0.6);
    rows->SpawnRow();
    Seconds(0.2);
    float reached = rows->rowList[0]->transform().position().y;
    rows->SpawnRow();
    Seconds(1);
    EXPECT_NEAR(rows->rowList[0]->transform().position().y, reached - 0.8f, kEps);
}

TEST_F(RowsTest, NoRowAfterGameOver) {
    BuildRows();
    Seconds(0.6);
    float before = SlotY(0);
    finish->gameOver = true;
    rows->SpawnRow();
    Seconds(0.6);
    EXPECT_EQ(rows->rowList.size(), 3u);
    EXPECT_NEAR(SlotY(0), before, kEps);
}

TEST_F(RowsTest, EmptiedRowKeepsMovingDown) {
    BuildRows();
    Seconds(0.6);
    Ref<SceneObject> row = rows->rowList[0];
    float before = row->transform().position().y;
    while (!row->transform().children().empty()) {
        auto& slot = Slot(0, 0);
        engine::Destroy(slot);
        Frames(1);
    }
    rows->SpawnRow();
    Seconds(0.6);
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->transform().position().y, before - 0.8f, kEps);
    EXPECT_EQ(rows->rowList.size(), 4u);
}

TEST_F(RowsTest, SlotsAreDrawnFromTheTemplateList) {
    BuildRows({"a"});
    for (size_t i = 0; i < 3; ++i)
        for (size_t k = 0; k < 7; ++k) EXPECT_EQ(Slot(i, k).name, "a");

    BuildRows({"a", "b", "b"});
    int a = 0, b = 0;
    for (int n = 0; n < 30; ++n) rows->SpawnRow();
    for (size_t i = 0; i < rows->rowList.size(); ++i)
        for (size_t k = 0; k < 7; ++k) (Slot(i, k).name == "a" ? a : b)++;
    // "b" is listed twice, so it comes about twice as often.
    EXPECT_EQ(a + b, 33 * 7);
    EXPECT_NEAR(static_cast<double>(b) / a, 2.0, 0.5);
}

TEST_F(RowsTest, SKeySpawnsARow) {
    BuildRows();
    backend.script = [](engine::InputState& in) {
        in.keysDown[static_cast<int>(engine::Key::S)] = true;
    };
    Frames(1);
    backend.script = nullptr;
    Frames(1);
    EXPECT_EQ(rows->rowList.size(), 4u);
}

TEST_F(RowsTest, EmptyTemplateListLaysEmptyRows) {
    BuildRows({});
    EXPECT_EQ(rows->rowList.size(), 3u);
    EXPECT_TRUE(rows->rowList[0]->transform().children().empty());
}

}  // namespace
