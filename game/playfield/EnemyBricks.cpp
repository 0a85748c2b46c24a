#include "game/playfield/EnemyBricks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/playfield/EnemyManager.h"
#include "game/session/GameFinishedManager.h"

namespace {
// A float the way the field shows numbers: whole values without a decimal point.
std::string LifeText(float life) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(life));
    return text;
}
}  // namespace

void EnemyBricks::OnFirstFrame() {
    life = static_cast<float>(engine::Random::Range(randomLife.x, randomLife.y));
    // Folding the high draws back keeps bricks at or under maxLife while making the low lives
    // come up more often.
    if (maxLife < life) life = std::abs(maxLife - life);
    if (auto* rows = EnemyManager::instance.get()) rows->BricksList.push_back(this);
}

void EnemyBricks::Update() {
    auto* finish = GameFinishedManager::instance.get();
    if (finish && !finish->gameOver && transform().position().y <= bottomLine)
        finish->CallGameOver();
}

void EnemyBricks::LateUpdate() {
    if (auto* sprite = spriteRend.get()) sprite->colour = life >= lifeForColorB ? colorB : colorA;
    if (auto* text = textMesh.get()) text->text = LifeText(life);
}

void EnemyBricks::OnContact(const engine::Contact& contact) {
    // The burst comes even when the brick was already broken by an earlier contact.
    Item::OnContact(contact);
    Vector at = transform().position();
    if (life > 0) {
        if (auto* animation = hitAnimation.get()) animation->Play();
        if (contact.pointCount > 0) at = {contact.points[0].x, contact.points[0].y, 0};
    }
    SpawnHitBurst(at);
}

void EnemyBricks::SpawnHitBurst(Vector at) {
    auto* burst = bricksHitParticle.get();
    if (!burst) return;
    SceneObject& pattern = burst->object();
    SceneObject& copy = engine::Instantiate(pattern, at, pattern.transform().rotation());
    // The tint still shows the life before this hit: it is set after the frame's updates.
    if (auto* effect = copy.GetComponent<EnemyBrickHItEffect>(); effect && spriteRend)
        effect->SetColor(spriteRend->colour);
    engine::Destroy(copy, 3);
}

void EnemyBricks::OnDestroy() {
    auto* rows = EnemyManager::instance.get();
    if (!rows) return;
    auto& bricks = rows->BricksList;
    bricks.erase(std::remove(bricks.begin(), bricks.end(), Ref<EnemyBricks>(this)), bricks.end());
}
