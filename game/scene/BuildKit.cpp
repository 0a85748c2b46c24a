/*
 * Each helper adds one drawing component to an object the caller owns, fills it in and returns it
 * by reference. Callers can keep that reference for game logic or override a value afterwards, as
 * the flame does with its trail's colours and time.
 */
#include "game/scene/BuildKit.h"

namespace GameScene {

engine::SpriteRenderer& AddSprite(SceneObject& object, engine::Sprite sprite, Vector size,
                                  Colour colour, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.colour = colour;
    renderer.sortingOrder = order;
    return renderer;
}

engine::TrailRenderer& AddTrail(SceneObject& object, float width, Colour colour) {
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    trail.time = 0.22f;
    trail.startWidth = width;
    trail.endWidth = 0;
    trail.startColour = colour;
    // The tail keeps the start colour's hue at zero alpha, so a caller that recolours the start
    // must set this as well.
    trail.endColour = colour.WithAlpha(0);
    trail.teleportDistance = 1.0f;
    trail.sortingOrder = Order::Trails;
    return trail;
}

engine::WorldText& AddText(SceneObject& object, std::string text, float height, Colour colour,
                           int order, bool bold) {
    auto& label = object.AddComponent<engine::WorldText>();
    label.text = std::move(text);
    label.fontHeight = height;
    label.colour = colour;
    label.bold = bold;
    label.sortingOrder = order;
    return label;
}

}  // namespace GameScene
