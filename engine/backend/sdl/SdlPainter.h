// The Painter on an SDL renderer, window or offscreen surface alike: triangles through
// SDL_RenderGeometry, images as cached textures, text through SDL_ttf. It draws into a viewport
// of the render target in the target's own pixels, so text is rasterised at the size shown.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/Letterbox.h"
#include "engine/backend/sdl/SdlImageTextures.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SoftTriangleLayer.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;

namespace engine {

class SdlPainter : public Painter {
public:
    // Null with `error` set when the fonts cannot be opened. The renderer is not owned and
    // must outlive the painter.
    static std::unique_ptr<SdlPainter> Create(SDL_Renderer* renderer, std::string& error,
                                              const FontFiles& fonts = {});
    ~SdlPainter() override;

    // Called before each frame's drawing: where the game area lies in the target's pixels.
    void BeginFrame(const PixelRect& viewport);

    int width() const override { return viewport_.w; }
    int height() const override { return viewport_.h; }
    void Clear(Colour colour) override;
    void DrawTriangles(const std::vector<PaintVertex>& vertices, const Image* image) override;
    void DrawText(const std::string& text, float x, float y, float pixelHeight, Colour colour,
                  TextAlign align, bool bold) override;
    float MeasureText(const std::string& text, float pixelHeight, bool bold) override;

    size_t cachedImages() const { return images_.size(); }
    size_t cachedTexts() const { return text_->cachedTexts(); }

private:
    SdlPainter(SDL_Renderer* renderer, std::unique_ptr<SdlText> text);

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlText> text_;
    SdlImageTextures images_;
    PixelRect viewport_;
    // On a software renderer, many untextured triangles are painted by SoftTriangleLayer.
    bool PaintOnLayer(const std::vector<PaintVertex>& vertices);
    static constexpr size_t kLayerFromVertices = 96;
    bool UprightQuadsOfOneSize(const std::vector<PaintVertex>& vertices, int& w, int& h);
    SDL_Texture* Prescaled(const Image& image, int w, int h);
    void ForgetIdlePrescaled();
    struct Prescale {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, Prescale> prescaled_;  // by image and size
    uint64_t frame_ = 0;

    std::vector<SDL_Vertex> scratch_;
    bool software_ = false;
    SoftTriangleLayer layer_;
    SDL_Texture* layerTexture_ = nullptr;
    int layerWidth_ = 0, layerHeight_ = 0;
};

}  // namespace engine
