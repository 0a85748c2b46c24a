// A painter that only records what it was asked to draw, so tests can read back the pixels,
// colours, images and texts of a frame.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace render_test {

class FakePainter : public engine::Painter {
public:
    struct Triangles {
        std::vector<engine::PaintVertex> vertices;
        const engine::Image* image;
    };
    struct Text {
        std::string text;
        float x, y, pixelHeight;
        engine::Colour colour;
        engine::TextAlign align;
        bool bold;
    };
    // One entry per call, in call order: 'C'lear, 'T'riangles, 'X' text.
    std::string calls;
    std::vector<engine::Colour> clears;
    std::vector<Triangles> batches;
    std::vector<Text> texts;

    FakePainter(int w = 540, int h = 960) : width_(w), height_(h) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Clear(engine::Colour colour) override {
        calls += 'C';
        clears.push_back(colour);
    }
    void DrawTriangles(const std::vector<engine::PaintVertex>& vertices,
                       const engine::Image* image) override {
        calls += 'T';
        batches.push_back({vertices, image});
    }
    void DrawText(const std::string& text, float x, float y, float pixelHeight,
                  engine::Colour colour, engine::TextAlign align, bool bold) override {
        calls += 'X';
        texts.push_back({text, x, y, pixelHeight, colour, align, bold});
    }
    float MeasureText(const std::string& text, float pixelHeight, bool) override {
        return text.size() * pixelHeight * 0.5f;
    }

    void Reset() {
        calls.clear();
        clears.clear();
        batches.clear();
        texts.clear();
    }
    // Every vertex of the frame, batches joined in order.
    std::vector<engine::PaintVertex> vertices() const {
        std::vector<engine::PaintVertex> all;
        for (const Triangles& b : batches)
            all.insert(all.end(), b.vertices.begin(), b.vertices.end());
        return all;
    }

private:
    int width_, height_;
};

}  // namespace render_test
