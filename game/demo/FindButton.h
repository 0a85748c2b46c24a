// The button on the named object or on one of its children, searched depth first: how the
// autopilot finds what to tap on a screen.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

inline engine::Button* FindButton(engine::SceneObject& root, std::string_view name) {
    if (root.name == name)
        if (auto* button = root.GetComponentInChildren<engine::Button>()) return button;
    for (engine::Handle h : root.transform().children())
        if (engine::SceneObject* child = engine::Registry::objects().Get(h))
            if (auto* button = FindButton(*child, name)) return button;
    return nullptr;
}
