#include "engine/backend/sdl/SdlPainter.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {
SDL_Color ToSdl(Colour c) {
    return {Colour::ToByte(c.r), Colour::ToByte(c.g), Colour::ToByte(c.b), Colour::ToByte(c.a)};
}
}  // namespace

std::unique_ptr<SdlPainter> SdlPainter::Create(SDL_Renderer* renderer, std::string& error,
                                               const FontFiles& fonts) {
    auto text = SdlText::Open(renderer, fonts, error);
    if (!text) return nullptr;
    return std::unique_ptr<SdlPainter>(new SdlPainter(renderer, std::move(text)));
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::unique_ptr<SdlText> text)
    : renderer_(renderer), text_(std::move(text)), images_(renderer) {}

// Textures belong to the renderer: drop them while it is still alive.
SdlPainter::~SdlPainter() {
    images_.Clear();
    text_.reset();
}

void SdlPainter::BeginFrame(const PixelRect& viewport) {
    viewport_ = viewport;
    SDL_Rect rect{viewport.x, viewport.y, viewport.w, viewport.h};
    SDL_RenderSetViewport(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    images_.NextFrame();
}

void SdlPainter::Clear(Colour colour) {
    // SDL_RenderClear would paint the letterbox bars too; only the game area is the game's.
    SDL_Color c = ToSdl(colour);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect all{0, 0, viewport_.w, viewport_.h};
    SDL_RenderFillRect(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::DrawTriangles(const std::vector<PaintVertex>& vertices, const Image* image) {
    if (vertices.size() < 3) return;
    SDL_Texture* texture = image ? images_.Get(*image) : nullptr;
    if (image && !texture) return;  // a broken image draws nothing rather than a solid block
    scratch_.resize(vertices.size() - vertices.size() % 3);
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const PaintVertex& v = vertices[i];
        scratch_[i] = SDL_Vertex{{v.x, v.y}, ToSdl(v.colour), {v.u, v.v}};
    }
    SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                       nullptr, 0);
}

void SdlPainter::DrawText(const std::string& text, float x, float y, float pixelHeight,
                          Colour colour, TextAlign align, bool bold) {
    int size = static_cast<int>(std::lround(pixelHeight));
    if (size < 1 || colour.a <= 0) return;
    SdlText::Rendered r = text_->Get(text, size, bold);
    if (!r.texture) return;
    SDL_Color c = ToSdl(colour);
    SDL_SetTextureColorMod(r.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(r.texture, c.a);
    float left = x;
    if (align == TextAlign::Center) left -= r.width * 0.5f;
    if (align == TextAlign::Right) left -= float(r.width);
    // Whole pixels keep the glyphs as crisp as they were rasterised.
    SDL_FRect dst{std::round(left), std::round(y - r.height * 0.5f), float(r.width),
                  float(r.height)};
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

float SdlPainter::MeasureText(const std::string& text, float pixelHeight, bool bold) {
    int size = static_cast<int>(std::lround(pixelHeight));
    return size < 1 ? 0.f : text_->Measure(text, size, bold);
}

}  // namespace engine
