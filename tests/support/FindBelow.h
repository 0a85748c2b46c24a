// Finds an object by name among the descendants of another, depth first: screens and shop
// items have many children of the same few names ("PlayButton", "Lock"), so a test looks under
// the one it means.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace testing_support {

inline engine::SceneObject* FindBelow(engine::SceneObject& root, const std::string& name) {
    for (engine::Handle h : root.transform().children()) {
        engine::SceneObject* child = engine::Registry::objects().Get(h);
        if (!child) continue;
        if (child->name == name) return child;
        if (engine::SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace testing_support
