// The drawables of a scene: cameras, sprites, texts, trails and particles, drawn each frame
// through a Painter in the order of their sorting layer. Each layer keeps its drawables in
// creation order as they come, so no frame sorts the whole list; the particle bursts of a layer
// are drawn from one buffer after its drawables.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class Painter;
class Camera;
class Drawable;
class ParticleBuffer;

class RenderWorld {
public:
    RenderWorld();
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;

    // Draws the scene into the painter's viewport once per active camera, by camera depth:
    // each clears with its background (unless told not to), then draws every drawable by
    // sortingOrder (ties in creation order). Without an active camera the viewport is cleared
    // to black, so no stale frame stays on screen.
    void Draw(Painter& painter);

    // The first active camera switched on, or null.
    Camera* mainCamera() const;

    // Called by the components as they become active and inactive. Both are O(1): a layer is
    // compacted at the next Draw, and put back in creation order only where a drawable came
    // back out of turn (switched on again, say).
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

    size_t drawableCount() const;
    ParticleBuffer& particles();
    // Particles drawn in a frame at the most; above it each burst shows its share.
    size_t particleBudget = 3000;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
