/*
 * Logs a refused value, then calls a replaceable stop, which by default aborts when NDEBUG is not
 * defined and otherwise does nothing.
 */
#include "engine/physics/PhysicsGuard.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

void StopHere(const std::string&) {
#ifndef NDEBUG
    std::abort();
#endif
}

PhysicsGuard::Stop stop = StopHere;

}  // namespace

void PhysicsGuard::Refuse(const SceneObject& object, const char* what, Vector value) {
    char numbers[96];
    // With %g a number takes 13 characters at most, so both fit the buffer; NaN and infinity print
    // as words.
    std::snprintf(numbers, sizeof numbers, "(%g, %g)", static_cast<double>(value.x),
                  static_cast<double>(value.y));
    std::string line = "physics: refused a " + std::string(what) + " of " + numbers + " for " +
                       object.name + "; it stays where it was";
    Log::Write(line);
    stop(line);
}

PhysicsGuard::Stop PhysicsGuard::SetStop(Stop next) {
    Stop previous = stop;
    stop = next ? next : StopHere;
    return previous;
}

}  // namespace engine
