// Fills the field from the top with rows of random slots and slides the rows down a step each
// time a new one arrives. Holds the list of live bricks that the warning check reads.
#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/core/FieldLayout.h"

class EnemyBricks;

class EnemyManager : public Component {
public:
    ZINTRA_COMPONENT(EnemyManager)
    static inline Ref<EnemyManager> instance;

    static constexpr float rowMoveSeconds = 0.5f;

    Ref<SceneObject> startSpawnerPosition;  // where a new row's first slot goes
    std::vector<Ref<SceneObject>> objectToSpawn;
    // Slot spacing, and the step of a row move. The scene sets the field's own spacing.
    float distanceOffset = 0.8f;
    int rowNumber = FieldLayout::kSlotsPerRow;  // slots per row
    std::vector<Ref<SceneObject>> rowList;      // oldest first; rows are never removed
    std::vector<Ref<EnemyBricks>> BricksList;
    bool firstSpawn = true;
    bool firstDrop = true;

    void SpawnRow();
    Routine MoveRowDown(Ref<SceneObject> row);
    Ref<SceneObject> getRandomObj();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void Update() override;
    ZINTRA_REFS(startSpawnerPosition, objectToSpawn, rowList, BricksList)
};
