/*
 * Lays rows of randomly picked slot templates and moves the earlier rows down to make room. Three
 * rows go in on the first frame and each press of S adds one, until the game is over. SpawnRow
 * starts a MoveRowDown routine for the rows already listed, then builds the new row and appends
 * it, so the new row does not slide on its own arrival.
 */
#include "game/playfield/EnemyManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/playfield/EnemyBricks.h"
#include "game/session/GameFinishedManager.h"

void EnemyManager::OnFirstFrame() {
    for (int i = 0; i < 3; ++i) SpawnRow();
}

void EnemyManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::S)) SpawnRow();
}

void EnemyManager::SpawnRow() {
    auto* finish = GameFinishedManager::instance.get();
    if (finish && finish->gameOver) return;

    // The very first row was laid a step low, so the first pass leaves it where it is.
    for (size_t i = 0, n = rowList.size(); i < n; ++i) {
        if (firstDrop) {
            firstDrop = false;
            continue;
        }
        if (rowList[i]) StartRoutine(MoveRowDown(rowList[i]));
    }

    SceneObject& row = scene().CreateObject("Row");
    if (startSpawnerPosition)
        row.transform().position(startSpawnerPosition->transform().position());
    // The first row hangs its slots one offset below its origin and the second at its origin, so
    // these two stand a step apart without a slide. That is why firstDrop skips one move.
    float slotY = firstSpawn ? -distanceOffset : 0;
    for (int i = 0; i < rowNumber; ++i) {
        Ref<SceneObject> pattern = getRandomObj();
        // An empty pick leaves a gap; the other slots keep their places because x comes from i.
        if (!pattern) continue;
        Vector local{distanceOffset * static_cast<float>(i), slotY, 0};
        // Born at its place in the row, so its body never appears where the template stands.
        SceneObject& slot = engine::Instantiate(*pattern, row.transform().TransformPoint(local),
                                                pattern->transform().rotation());
        slot.transform().SetParent(&row.transform(), true);
        slot.transform().localPosition = local;
    }
    firstSpawn = false;
    row.name = "Row";
    rowList.push_back(row);
}

Routine EnemyManager::MoveRowDown(Ref<SceneObject> row) {
    if (!row) co_return;
    Vector start = row->transform().position();
    Vector target = start - Vector{0, distanceOffset, 0};
    float t = 0;
    do {
        t += engine::Time::deltaTime / rowMoveSeconds;
        // The row may have been destroyed during the wait, so the reference is tested again before
        // each use.
        if (!row) co_return;
        // With frames of 0.2 seconds t runs 0.4, 0.8, 1.2; the clamp turns the last into 1, so the
        // row never overshoots its target.
        row->transform().position(Vector::Lerp(start, target, std::clamp(t, 0.f, 1.f)));
        co_await Wait::EndOfFrame();
    } while (t <= 1);
    if (row) row->transform().position(target);
}

Ref<SceneObject> EnemyManager::getRandomObj() {
    if (objectToSpawn.empty()) return {};
    return objectToSpawn[engine::Random::Range(0, static_cast<int>(objectToSpawn.size()))];
}
