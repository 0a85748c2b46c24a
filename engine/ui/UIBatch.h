// What UI graphics draw with: quads and texts in canvas units (y up), mapped to the painter's
// pixels (y down) by the canvas scale, collected so that quads of one picture go out together.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/RenderBatch.h"

namespace engine {

class UIBatch {
public:
    UIBatch(Painter& painter, float scaleFactor, std::vector<PaintVertex>& scratch);

    // Corners in canvas units: bottom-left, bottom-right, top-right, top-left of the picture.
    void Quad(const Image* image, const Vector (&canvasCorners)[4], Colour colour);
    // Text centred vertically on a canvas point, `canvasHeight` tall.
    void Text(const std::string& text, Vector canvasPoint, float canvasHeight, Colour colour,
              TextAlign align, bool bold);
    void Flush() { batch_.Flush(); }

    Vector ToPixel(Vector canvasPoint) const;
    float scaleFactor() const { return scale_; }

private:
    RenderBatch batch_;
    float scale_;
    float height_;
};

}  // namespace engine
