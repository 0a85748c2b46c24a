/*
 * Turns the created, enabled and hierarchy state into paired OnEnable and OnDisable calls, and
 * passes routines to the scene's scheduler under the component's handle.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

void Component::enabled(bool on) {
    enabled_ = on;
    RefreshActive();
}

void Component::RefreshActive() {
    bool now = created_ && enabled_ && owner_->activeInHierarchy() && owner_->handle();
    if (now == active_) return;
    // Set before the hook runs, so a hook that calls enabled() with the same value does not fire
    // again.
    active_ = now;
    if (now) {
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object runs no routines: the routine is dropped unstarted.
    if (!owner_->activeInHierarchy() || !owner_->handle()) return {};
    return scene().routines().Start(handle_, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    scene().routines().Stop(routine);
}

void Component::StopAllRoutines() {
    // Matches by the handle that StartRoutine gave as owner.
    scene().routines().StopOwnedBy(handle_);
}

}  // namespace engine
