// What every builder of the world part of the scene shares: the drawing order, the physics
// categories, and the few calls that put a sprite, a collider or a trail on an object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "game/core/Engine.h"

namespace GameScene {

// Drawing order of the world, back to front.
namespace Order {
inline constexpr int Field = -10;
inline constexpr int Lines = -5;
inline constexpr int Bricks = 0;
inline constexpr int BrickText = 1;
inline constexpr int Pickups = 2;
inline constexpr int Trails = 3;
inline constexpr int Balls = 4;
inline constexpr int Effects = 6;
inline constexpr int Stopper = 8;
inline constexpr int Hud = 20;
inline constexpr int Overlay = 30;
}  // namespace Order

// Physics categories: who collides with whom.
namespace Category {
inline constexpr uint16_t Wall = 1 << 0;
inline constexpr uint16_t Brick = 1 << 1;
inline constexpr uint16_t Ball = 1 << 2;
inline constexpr uint16_t Shot = 1 << 3;
inline constexpr uint16_t Pickup = 1 << 4;
inline constexpr uint16_t Stopper = 1 << 5;
inline constexpr uint16_t Blocker = 1 << 6;
}  // namespace Category

engine::SpriteRenderer& AddSprite(SceneObject& object, engine::Sprite sprite, Vector size,
                                  Colour colour, int order);

// Every bounce off a collider made here keeps the ball's speed.
template <class C>
C& AddCollider(SceneObject& object, uint16_t category, uint16_t mask) {
    auto& collider = object.AddComponent<C>();
    collider.category = category;
    collider.mask = mask;
    collider.material = {1, 0};
    return collider;
}

// A line of text in the world, centred on the object.
engine::WorldText& AddText(SceneObject& object, std::string text, float height, Colour colour,
                           int order, bool bold = true);

// A short trail that fades out behind a moving object.
engine::TrailRenderer& AddTrail(SceneObject& object, float width, Colour colour);

}  // namespace GameScene
