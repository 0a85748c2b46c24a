// Contact: what OnContact receives when two colliders begin to touch. The pointers and the tag
// are valid during the dispatch only; keep a Ref to the object to remember it longer.
#pragma once

#include <string>

#include "engine/base/Vector.h"

namespace engine {

class SceneObject;
class Collider;

struct Contact {
    SceneObject* other;       // the object touched
    const std::string& tag;   // its tag
    Collider* otherCollider;  // its collider that touched
    Collider* collider;       // this object's collider that touched
    Vector normal;            // unit vector from this object towards the other
    int pointCount;           // 0, 1 or 2
    Vector points[2];         // world coordinates
};

}  // namespace engine
