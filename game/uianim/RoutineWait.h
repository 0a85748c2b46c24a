// Whether a routine started by a screen element still runs. The element chains poll it each
// frame instead of awaiting the routine: an awaited routine lets its waiter go on only at the
// next frame, and a chain of effects has to move on in the very frame a step ends.
#pragma once

#include "engine/routine/RoutineScheduler.h"

inline bool StillRunning(engine::RoutineHandle routine) {
    auto* scheduler = engine::RoutineScheduler::current();
    return routine && scheduler && scheduler->IsRunning(routine);
}
