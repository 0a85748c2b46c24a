// Scene: owns every scene object, runs the lifecycle hooks and deferred destruction, and holds
// the per-scene worlds (routines, physics, drawing). A builder function fills the scene; Load
// and Reload run it and bring what it built to life. Objects kept across a reload survive.
//
// Iteration rules: every per-frame list is walked by index up to a count taken when the pass
// starts. Components added during a pass wait for the next one; destroyed objects are marked
// and only removed at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class PhysicsWorld;
class RenderWorld;

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(Builder builder = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being played: the most recently made scene that still exists.
    static Scene* current();

    // Runs the builder, then brings every object it made to life (OnCreate, OnEnable).
    void Load();
    // Asks for a reload at the end of this frame: everything not kept is destroyed and the
    // builder runs again.
    void Reload() { reloadRequested_ = true; }
    bool reloadRequested() const { return reloadRequested_; }
    int loadCount() const { return loadCount_; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A template stays out of play: never created, updated, drawn or simulated.
    SceneObject& CreateTemplate(std::string name);
    // Deep copy of a template (or of any object): references inside the copied tree are
    // re-pointed at the copy, references outside keep their target; then the copy comes to life.
    SceneObject& Instantiate(const SceneObject& original, Vector position, float rotation);
    SceneObject& Instantiate(const SceneObject& original);

    // Deferred: the object stays readable and goes at the end of the frame, or once `seconds`
    // of scaled game time have passed.
    void Destroy(SceneObject& object, float seconds = 0);
    void KeepAcrossReload(SceneObject& object);

    SceneObject* Find(std::string_view name) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // Every created component of type T on an object active in the hierarchy, in creation
    // order (destroyed ones left out).
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    size_t objectCount() const { return objects_.size() - deadObjects_; }

    // Frame phases, called by the frame loop in this order.
    void RunFirstFramesAndUpdates();
    void RunLateUpdates();
    // Deferred destruction, then a requested reload.
    void EndFrame();

    RoutineScheduler& routines() { return *routines_; }
    PhysicsWorld& physics() { return *physics_; }
    RenderWorld& render() { return *render_; }

private:
    friend class SceneObject;
    friend class Component;

    void BringToLife(SceneObject& root);
    void CreateComponent(Component& c);
    void DestroyNow(SceneObject& object);
    static void MarkDestroying(SceneObject& object);
    void DestroyEverythingNotKept();
    void RemoveDeadObjects(bool now);
    SceneObject& CopyTree(const SceneObject& original, Transform* parent, class CopyMap& map);

    Builder builder_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;    // created components, in creation order
    std::vector<Component*> updaters_;      // those of them with an Update, in the same order
    std::vector<Component*> lateUpdaters_;  // and with a LateUpdate
    std::vector<Component*> firstFrame_;    // created, still waiting for their first frame
    // Timed removals in one queue, soonest first (a min-heap): a frame looks only at those that
    // are due, however many bursts wait out their seconds. `order` keeps the calls' order
    // among those due together.
    struct PendingDestroy {
        Handle object;
        double at;
        uint64_t order;
        bool operator>(const PendingDestroy& o) const {
            return at != o.at ? at > o.at : order > o.order;
        }
    };
    std::vector<PendingDestroy> pendingDestroy_;
    uint64_t destroyCalls_ = 0;
    std::vector<PendingDestroy> due_;  // scratch of EndFrame
    bool building_ = false;
    bool reloadRequested_ = false;
    size_t deadObjects_ = 0;  // destroyed but not yet freed
    bool tearingDown_ = false;
    int loadCount_ = 0;

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<RenderWorld> render_;
};

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (Component* c : components_)
        if (c && c->handle() && c->object().activeInHierarchy() && !c->object().isDestroying())
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
}

// Shorthands for the scene of an object.
inline void Destroy(SceneObject& object, float seconds = 0) {
    object.scene().Destroy(object, seconds);
}
inline SceneObject& Instantiate(const SceneObject& original, Vector position, float rotation) {
    return original.scene().Instantiate(original, position, rotation);
}
inline SceneObject& Instantiate(const SceneObject& original) {
    return original.scene().Instantiate(original);
}

}  // namespace engine
