#include "engine/backend/sdl/SdlPainter.h"
#include <chrono>
#include <cstdio>

#include <SDL.h>

#include <algorithm>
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
    : renderer_(renderer), text_(std::move(text)), images_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Textures belong to the renderer: drop them while it is still alive.
SdlPainter::~SdlPainter() {
    images_.Clear();
    text_.reset();
    if (layerTexture_) SDL_DestroyTexture(layerTexture_);
    for (auto& [id, p] : prescaled_) SDL_DestroyTexture(p.texture);
}

// A big picture drawn upright at one size frame after frame (the field's background) is scaled
// once into a texture of that size, then copied pixel for pixel: the software renderer's
// smooth scaling of a whole screen costs it two milliseconds a frame.
bool SdlPainter::CopyPrescaled(const std::vector<PaintVertex>& v, const Image& image) {
    if (v.size() != 6 || image.width * image.height < kPrescaleFromPixels) return false;
    // RenderBatch's quad: top-left, top-right, bottom-right, top-left, bottom-right, bottom-left.
    const PaintVertex &tl = v[0], &tr = v[1], &br = v[2], &bl = v[5];
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    if (!same(tl.y, tr.y) || !same(bl.y, br.y) || !same(tl.x, bl.x) || !same(tr.x, br.x) ||
        tl.u != 0 || tl.v != 0 || br.u != 1 || br.v != 1 || !(v[3].x == tl.x && v[4].x == br.x))
        return false;
    for (const PaintVertex& p : v)
        if (!(p.colour == tl.colour)) return false;
    SDL_Rect dst{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
                 static_cast<int>(std::lround(tr.x - tl.x)),
                 static_cast<int>(std::lround(bl.y - tl.y))};
    if (dst.w <= 0 || dst.h <= 0) return false;
    Prescaled& cached = prescaled_[image.id];
    if (!cached.texture || cached.w != dst.w || cached.h != dst.h) {
        SDL_Texture* original = images_.Get(image);
        if (!original) return false;
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        cached = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    dst.w, dst.h),
                  dst.w, dst.h};
        if (!cached.texture) return false;
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, cached.texture);
        SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, original, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, target);
        SDL_Rect rect{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
        SDL_RenderSetViewport(renderer_, &rect);
    }
    SDL_Color c = ToSdl(tl.colour);
    bool opaque = false;
    images_.Get(image, &opaque);
    SDL_SetTextureBlendMode(cached.texture,
                            opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(cached.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached.texture, c.a);
    SDL_RenderCopy(renderer_, cached.texture, nullptr, &dst);
    return true;
}

bool SdlPainter::PaintOnLayer(const std::vector<PaintVertex>& vertices) {
    const int w = viewport_.w, h = viewport_.h;
    if (w <= 0 || h <= 0) return true;
    if (!layerTexture_ || layerWidth_ != w || layerHeight_ != h) {
        if (layerTexture_) SDL_DestroyTexture(layerTexture_);
        layerTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!layerTexture_) return false;
        SDL_SetTextureBlendMode(layerTexture_, SDL_BLENDMODE_BLEND);
        layerWidth_ = w;
        layerHeight_ = h;
    }
    auto t0 = std::chrono::steady_clock::now();
    SoftTriangleLayer::Box box = layer_.Paint(vertices, w, h);
    auto t1 = std::chrono::steady_clock::now();
    if (box.w == 0) return true;
    SDL_Rect rect{box.x, box.y, box.w, box.h};
    const uint32_t* first =
        layer_.pixels() + static_cast<size_t>(box.y) * layer_.pitchPixels() + box.x;
    if (SDL_UpdateTexture(layerTexture_, &rect, first, layer_.pitchPixels() * 4) != 0) return false;
    SDL_RenderCopy(renderer_, layerTexture_, &rect, &rect);
    static int n = 0;
    if (++n % 7 == 0)
        fprintf(stderr, "paint %.2f\n", std::chrono::duration<double>(t1 - t0).count() * 1e3);
    return true;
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
    if (software_ && !image && vertices.size() >= kLayerFromVertices && PaintOnLayer(vertices))
        return;
    if (software_ && image && CopyPrescaled(vertices, *image)) return;
    bool opaque = false;
    SDL_Texture* texture = image ? images_.Get(*image, &opaque) : nullptr;
    if (image && !texture) return;  // a broken image draws nothing rather than a solid block
    scratch_.resize(vertices.size() - vertices.size() % 3);
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const PaintVertex& v = vertices[i];
        scratch_[i] = SDL_Vertex{{v.x, v.y}, ToSdl(v.colour), {v.u, v.v}};
    }
    // An opaque picture drawn without fading is copied, not blended: a software renderer
    // then fills the whole background in half the time.
    if (texture) {
        bool solid = opaque && std::all_of(scratch_.begin(), scratch_.end(),
                                           [](const SDL_Vertex& v) { return v.color.a == 255; });
        SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
