// Collects what the drawables of one frame ask for and hands it to the painter in as few calls
// as it can: consecutive triangles with the same image go out as one DrawTriangles call. Given
// groups to fill, it keeps one batch per image until Flush (the render world flushes at the end
// of each sorting layer), so a layer goes out as one call per picture whatever the order its
// drawables came in; a text flushes first, so it stays above what came before it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Painter.h"

namespace engine {

class RenderBatch {
public:
    struct Group {
        const Image* image = nullptr;
        std::vector<PaintVertex> vertices;
    };
    // `vertices` is scratch space kept by the caller so frames do not allocate.
    RenderBatch(Painter& painter, const CameraView& view, std::vector<PaintVertex>& vertices);
    // Batches by image until Flush; `groups` is the caller's scratch space.
    RenderBatch(Painter& painter, const CameraView& view, std::vector<Group>& groups);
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
    // The end of a sorting layer: what it collected goes out, but for the batch of its last
    // picture, which the next layer may go on filling as long as it starts with that picture.
    void EndLayer();

private:
    void PushQuad(const Image* image, const Vector (&pixels)[4], Colour colour);

    Painter& painter_;
    CameraView view_;
    std::vector<PaintVertex>* vertices_ = nullptr;
    const Image* image_ = nullptr;
    std::vector<Group>* groups_ = nullptr;
    size_t groupsInUse_ = 0;
    bool carried_ = false;  // the one group left is a layer's below: only its picture may join
};

}  // namespace engine
