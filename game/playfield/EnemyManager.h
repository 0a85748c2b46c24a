// Fills the field with brick rows. Arrives with the playfield; until a scene carries one,
// `instance` stays empty and the spawn loop adds no row.
#pragma once

#include "game/core/Engine.h"

class EnemyManager : public Component {
public:
    static inline Ref<EnemyManager> instance;
    virtual void SpawnRow() = 0;
};
