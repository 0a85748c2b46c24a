/*
 * Ties a drawable's registration with its scene's render world to being enabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {
void Drawable::OnEnable() {
    scene().render().Add(*this);
}

void Drawable::OnDisable() {
    scene().render().Remove(*this);
}

}  // namespace engine
