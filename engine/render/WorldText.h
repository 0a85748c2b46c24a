// Text placed in the world: drawn at the object's world position, `fontHeight` world units tall
// times the object's world scale in y.
#pragma once

#include <string>

#include "engine/base/Colour.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

class WorldText : public Drawable {
public:
    ZINTRA_COMPONENT(WorldText)

    std::string text;
    float fontHeight = 0.5f;
    Colour colour = Colour::White();
    TextAlign align = TextAlign::Center;
    bool bold = false;

    void Draw(RenderBatch& batch) const override;
};

}  // namespace engine
