/*
 * Gathers pixel-space triangles and passes them to the painter in few calls, in one of two modes
 * fixed by the constructor. With a plain vertex vector, a change of image flushes what was
 * gathered; with groups, each image fills its own until Flush or EndLayer. Text flushes and is
 * drawn at once. The destructor flushes too, so the painter and the caller's vectors must outlive
 * the batch.
 */
#include "engine/render/RenderBatch.h"

namespace engine {

RenderBatch::RenderBatch(Painter& painter, const CameraView& view,
                         std::vector<PaintVertex>& vertices)
    : painter_(painter), view_(view), vertices_(&vertices) {
    vertices_->clear();
}

RenderBatch::RenderBatch(Painter& painter, const CameraView& view, std::vector<Group>& groups)
    : painter_(painter), view_(view), groups_(&groups) {
    for (Group& g : *groups_) g.vertices.clear();
}

// The reference holds only until the next call, which may grow the group list or flush.
std::vector<PaintVertex>& RenderBatch::Triangles(const Image* image) {
    if (groups_) {
        std::vector<Group>& groups = *groups_;
        if (carried_) {
            carried_ = false;
            // A carried group takes more only if the layer opens with its image; otherwise it goes
            // out first, so pictures keep their order of first use.
            if (groups[0].image != image) Flush();
        }
        for (size_t i = 0; i < groupsInUse_; ++i)
            if (groups[i].image == image) return groups[i].vertices;
        if (groupsInUse_ == groups.size()) groups.emplace_back();
        // A group taken into use again is already empty, since Flush and EndLayer clear what they
        // send, and it keeps its capacity.
        Group& g = groups[groupsInUse_++];
        g.image = image;
        return g.vertices;
    }
    if (image != image_) {
        Flush();
        image_ = image;
    }
    return *vertices_;
}

void RenderBatch::Quad(const Image* image, const Vector (&worldCorners)[4], Colour colour) {
    Vector pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = view_.WorldToPixel(worldCorners[i]);
    PushQuad(image, pixels, colour);
}

void RenderBatch::Square(const Image* image, Vector worldCentre, float worldSize, Colour colour) {
    Vector c = view_.WorldToPixel(worldCentre);
    float h = worldSize * 0.5f * view_.pixelsPerUnit;
    const Vector pixels[4] = {
        {c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
    PushQuad(image, pixels, colour);
}

void RenderBatch::PushQuad(const Image* image, const Vector (&p)[4], Colour colour) {
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {0, 0, 1, 1};
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    std::vector<PaintVertex>& out = Triangles(image);
    for (int i : kOrder) out.push_back({p[i].x, p[i].y, kU[i], kV[i], colour});
}

void RenderBatch::Text(const std::string& text, Vector worldPosition, float worldHeight,
                       Colour colour, TextAlign align, bool bold) {
    Flush();
    Vector p = view_.WorldToPixel(worldPosition);
    painter_.DrawText(text, p.x, p.y, worldHeight * view_.pixelsPerUnit, colour, align, bold);
}

void RenderBatch::EndLayer() {
    if (!groups_ || groupsInUse_ == 0) return Flush();
    std::vector<Group>& groups = *groups_;
    const size_t last = groupsInUse_ - 1;
    for (size_t i = 0; i < last; ++i) {
        if (!groups[i].vertices.empty())
            painter_.DrawTriangles(groups[i].vertices, groups[i].image);
        groups[i].vertices.clear();
    }
    // With groups A, B and C in use, A and B have been drawn and C moves to the front still
    // unsent. Swapping leaves both vertex buffers for reuse.
    std::swap(groups[0], groups[last]);
    groupsInUse_ = 1;
    carried_ = true;
}

void RenderBatch::Flush() {
    carried_ = false;
    if (groups_) {
        for (size_t i = 0; i < groupsInUse_; ++i) {
            Group& g = (*groups_)[i];
            if (!g.vertices.empty()) painter_.DrawTriangles(g.vertices, g.image);
            g.vertices.clear();
        }
        groupsInUse_ = 0;
        return;
    }
    if (!vertices_->empty()) painter_.DrawTriangles(*vertices_, image_);
    vertices_->clear();
}

}  // namespace engine
