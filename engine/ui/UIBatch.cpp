/*
 * Turns quads and text from canvas units into painter pixels. Quads collect in batch_ as
 * triangles, while text goes straight to the painter.
 */
#include "engine/ui/UIBatch.h"

namespace engine {

UIBatch::UIBatch(Painter& painter, float scaleFactor, std::vector<PaintVertex>& scratch)
    : batch_(painter, CameraView{}, scratch),
      scale_(scaleFactor),
      height_(static_cast<float>(painter.height())) {}

Vector UIBatch::ToPixel(Vector p) const {
    // At scale 2 on a painter 1920 high, (10, 100) becomes (20, 1720).
    return {p.x * scale_, height_ - p.y * scale_};
}

void UIBatch::Quad(const Image* image, const Vector (&corners)[4], Colour colour) {
    // Texture v runs down the picture: its top edge (corners 3 and 2) is v = 0.
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {1, 1, 0, 0};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    std::vector<PaintVertex>& out = batch_.Triangles(image);
    for (int i : kOrder) {
        Vector p = ToPixel(corners[i]);
        out.push_back({p.x, p.y, kU[i], kV[i], colour});
    }
}

void UIBatch::Text(const std::string& text, Vector canvasPoint, float canvasHeight, Colour colour,
                   TextAlign align, bool bold) {
    // Quads queued earlier must be drawn first, or they would cover this text.
    batch_.Flush();
    Vector p = ToPixel(canvasPoint);
    batch_.painter().DrawText(text, p.x, p.y, canvasHeight * scale_, colour, align, bold);
}

}  // namespace engine
