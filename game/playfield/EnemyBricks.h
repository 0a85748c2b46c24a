// A numbered brick: draws its life at random, shows it, tints itself by it, bursts on every hit
// and ends the game when it sinks to the bottom line.
#pragma once

#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/core/Engine.h"
#include "game/core/FieldLayout.h"
#include "game/playfield/EnemyBrickHItEffect.h"
#include "game/playfield/Item.h"

// A pair of integers, as the designer sets ranges.
struct IntPair {
    int x = 0;
    int y = 0;
};

class EnemyBricks : public Item {
public:
    ZINTRA_COMPONENT(EnemyBricks)

    // The bottom line of the field: a brick at or below it ends the game.
    static constexpr float bottomLine = FieldLayout::kBottomLineY;

    IntPair randomLife{1, 11};  // x inclusive, y exclusive
    float maxLife = 7;          // a draw above this folds back below it
    Ref<engine::SpriteRenderer> spriteRend;
    Colour colorA;
    Colour colorB;
    float lifeForColorB = 5;
    Ref<engine::WorldText> textMesh;
    Ref<engine::Animation> hitAnimation;
    Ref<EnemyBrickHItEffect> bricksHitParticle;  // on a template: each hit spawns a copy

    void OnFirstFrame() override;
    void Update() override;
    void LateUpdate() override;
    void OnContact(const engine::Contact& contact) override;
    void OnDestroy() override;
    ZINTRA_REFS_AFTER(Item, spriteRend, textMesh, hitAnimation, bricksHitParticle)

private:
    void SpawnHitBurst(Vector at);
};
