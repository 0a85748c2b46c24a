// Draws the game into a smaller copy of its viewport, above a strip kept along the bottom (for
// a banner): everything is scaled about the top centre, with bars at the sides. The game still
// sees the whole viewport's size, so nothing of its layout changes; pointers are mapped back
// with ToGame.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Painter.h"

namespace engine {

class InsetPainter : public Painter {
public:
    InsetPainter(Painter& inner, int reservedBottom);

    // A pointer position (pixels, y up from the bottom) in the game's own viewport.
    static Vector ToGame(Vector pointer, int width, int height, int reservedBottom);

    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void Clear(Colour colour) override;
    void DrawTriangles(const std::vector<PaintVertex>& vertices, const Image* image) override;
    void DrawText(const std::string& text, float x, float y, float pixelHeight, Colour colour,
                  TextAlign align, bool bold) override;
    float MeasureText(const std::string& text, float pixelHeight, bool bold) override;

private:
    Painter& inner_;
    float scale_;
    float left_;
    std::vector<PaintVertex> moved_;
};

}  // namespace engine
