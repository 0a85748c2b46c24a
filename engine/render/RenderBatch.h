// Collects what the drawables of one frame ask for and hands it to the painter in as few calls
// as it can: consecutive triangles with the same image go out as one DrawTriangles call.
#pragma once

#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Painter.h"

namespace engine {

class RenderBatch {
public:
    // `vertices` is scratch space kept by the caller so frames do not allocate.
    RenderBatch(Painter& painter, const CameraView& view, std::vector<PaintVertex>& vertices);
    ~RenderBatch() { Flush(); }
    RenderBatch(const RenderBatch&) = delete;
    RenderBatch& operator=(const RenderBatch&) = delete;

    const CameraView& view() const { return view_; }
    Painter& painter() { return painter_; }

    // The buffer to append pixel-space triangles to, drawn with `image` (null: untextured).
    std::vector<PaintVertex>& Triangles(const Image* image);
    // A quad given by its world corners in the order top-left, top-right, bottom-right,
    // bottom-left of the picture.
    void Quad(const Image* image, const Vector (&worldCorners)[4], Colour colour);
    // An upright square centred on a world point.
    void Square(const Image* image, Vector worldCentre, float worldSize, Colour colour);
    void Text(const std::string& text, Vector worldPosition, float worldHeight, Colour colour,
              TextAlign align, bool bold);
    // Sends what is collected; the batch is empty afterwards.
    void Flush();

private:
    void PushQuad(const Image* image, const Vector (&pixels)[4], Colour colour);

    Painter& painter_;
    CameraView view_;
    std::vector<PaintVertex>& vertices_;
    const Image* image_ = nullptr;
};

}  // namespace engine
