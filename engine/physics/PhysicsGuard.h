// PhysicsGuard: keeps positions and velocities that are not finite numbers out of the physics.
// Box2D stops the whole process at such a value (a drag to an infinite pointer position made
// the stopper's x NaN); a body handed one is left where it was instead, with a log line.
#pragma once

#include <string>

#include "engine/base/Vector.h"

namespace engine {

class SceneObject;

class PhysicsGuard {
public:
    // Finite and no further out than `kFar`: Box2D squares coordinates and speeds, and a
    // larger one turns into infinity inside it.
    static constexpr float kFar = 1e9f;
    static bool Usable(float v) { return v >= -kFar && v <= kFar; }  // false for NaN
    static bool Usable(Vector v) { return Usable(v.x) && Usable(v.y); }

    // Reports that `what` of `object` was refused: one log line, then the stop below.
    static void Refuse(const SceneObject& object, const char* what, Vector value);

    // What a refusal does after its log line: a debug build stops at the fault, so the code
    // that made the value is found; a release build goes on. Tests set their own to take the
    // release path in a debug build. Returns the one it replaces; null restores the default.
    using Stop = void (*)(const std::string& line);
    static Stop SetStop(Stop stop);
};

}  // namespace engine
