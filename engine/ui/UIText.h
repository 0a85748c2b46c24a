// A line of TrueType text in its element's rect: centred vertically, placed horizontally by
// alignment (left edge, centre or right edge), fontSize canvas units tall times the element's
// scale. Text is never turned; a rotation only moves where it sits.
#pragma once

#include <string>

#include "engine/render/Painter.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIText : public UIGraphic {
public:
    ZINTRA_COMPONENT(UIText)

    std::string text;
    float fontSize = 60;  // line height, canvas units
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    void DrawUI(UIBatch& batch, const UIRectArea& rect, const Affine2D& toCanvas,
                float opacity) const override;
};

}  // namespace engine
