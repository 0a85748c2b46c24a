#include "engine/render/Drawable.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
uint64_t NextCreationOrder() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Drawable::Drawable() : creationOrder_(NextCreationOrder()) {}

Drawable::Drawable(const Drawable& other)
    : Component(other), sortingOrder(other.sortingOrder), creationOrder_(NextCreationOrder()) {}

void Drawable::OnEnable() {
    scene().render().Add(*this);
}

void Drawable::OnDisable() {
    scene().render().Remove(*this);
}

}  // namespace engine
