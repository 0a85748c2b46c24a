/*
 * Passes drawing on to another painter, shrunk towards the top centre, and maps pointers the
 * opposite way. Both directions take their scale from ScaleFor, so a press lands on what is drawn
 * under it as long as they get the same height and strip.
 */
#include "engine/loop/InsetPainter.h"

#include <algorithm>

namespace engine {
namespace {
float ScaleFor(int height, int reservedBottom) {
    if (height <= 0) return 1;
    // A strip of 96 in a height of 960 gives 0.9. The lower bound keeps the scale above zero,
    // since ToGame and MeasureText divide by it.
    return std::clamp(float(height - reservedBottom) / float(height), 0.1f, 1.f);
}
}  // namespace

InsetPainter::InsetPainter(Painter& inner, int reservedBottom)
    : inner_(inner),
      scale_(ScaleFor(inner.height(), reservedBottom)),
      left_(float(inner.width()) * (1 - scale_) / 2) {}

Vector InsetPainter::ToGame(Vector pointer, int width, int height, int reservedBottom) {
    float scale = ScaleFor(height, reservedBottom);
    float left = float(width) * (1 - scale) / 2;
    // Pointers count y from the bottom, so the strip's height comes off first; drawing counts from
    // the top and needs no such shift. On 540 x 960 with a scale of 0.9, the pointer (27, 96)
    // becomes (0, 0).
    float bottom = float(height) * (1 - scale);
    return {(pointer.x - left) / scale, (pointer.y - bottom) / scale, pointer.z};
}

void InsetPainter::Clear(Colour colour) {
    // The inner painter clears its whole area, so the bars and strip turn black and the game's
    // colour is then laid on as two triangles.
    inner_.Clear(Colour::Black());
    float w = float(width()) * scale_, h = float(height()) * scale_;
    float x0 = left_, x1 = left_ + w;
    inner_.DrawTriangles({{x0, 0, 0, 0, colour},
                          {x1, 0, 0, 0, colour},
                          {x1, h, 0, 0, colour},
                          {x0, 0, 0, 0, colour},
                          {x1, h, 0, 0, colour},
                          {x0, h, 0, 0, colour}},
                         nullptr);
}

void InsetPainter::DrawTriangles(const std::vector<PaintVertex>& vertices, const Image* image) {
    if (vertices.empty()) return;
    moved_.assign(vertices.begin(), vertices.end());
    for (PaintVertex& v : moved_) {
        v.x = left_ + v.x * scale_;
        v.y = v.y * scale_;
    }
    inner_.DrawTriangles(moved_, image);
}

void InsetPainter::DrawText(const std::string& text, float x, float y, float pixelHeight,
                            Colour colour, TextAlign align, bool bold) {
    inner_.DrawText(text, left_ + x * scale_, y * scale_, pixelHeight * scale_, colour, align,
                    bold);
}

float InsetPainter::MeasureText(const std::string& text, float pixelHeight, bool bold) {
    // Measured at the size DrawText will really use, then scaled back up to the game's own units.
    return inner_.MeasureText(text, pixelHeight * scale_, bold) / scale_;
}

}  // namespace engine
