// A picture filling its element's rect: a sprite tinted by colour, or a plain colour fill when
// the sprite is empty.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage : public UIGraphic {
public:
    ZINTRA_COMPONENT(UIImage)

    Sprite sprite;

    void DrawUI(UIBatch& batch, const UIRectArea& rect, const Affine2D& toCanvas,
                float opacity) const override;
};

}  // namespace engine
