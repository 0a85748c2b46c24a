/*
 * Turns the game's painting calls into SDL calls inside the viewport that BeginFrame sets, so
 * BeginFrame must come before a frame's drawing. DrawTriangles chooses a path: on a software
 * renderer, big untextured batches are painted on a CPU layer and upright pictures use a copy
 * scaled beforehand, while the rest is converted vertex by vertex for SDL_RenderGeometry. Text
 * arrives as white textures from SdlText and is tinted here. The frame counter ages the pre-scaled
 * copies, as the image cache does with its own.
 */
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
    // A failed query counts as not software, which turns off both the CPU layer and the pre-scaled
    // pictures.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Textures belong to the renderer: drop them while it is still alive.
SdlPainter::~SdlPainter() {
    images_.Clear();
    text_.reset();
    if (layerTexture_) SDL_DestroyTexture(layerTexture_);
    for (auto& [key, p] : prescaled_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

// Pictures drawn upright at one size frame after frame (the field's background, the balls, the
// bricks) are scaled once into a texture of that size, then copied pixel for pixel: the software
// renderer otherwise scales them smoothly every frame, two milliseconds for the background alone.
// True with `scratch_` holding the quads on whole pixels.
bool SdlPainter::UprightQuadsOfOneSize(const std::vector<PaintVertex>& v, int& w, int& h) {
    if (v.size() % 6 != 0 || v.empty()) return false;
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    // The first quad sets the size and the others must round to the same: a quad 63.6 wide gives
    // 64. On a false return `w`, `h` and `scratch_` may already be changed, so the caller must not
    // use them and refills `scratch_`.
    w = static_cast<int>(std::lround(v[1].x - v[0].x));
    h = static_cast<int>(std::lround(v[5].y - v[0].y));
    if (w <= 0 || h <= 0) return false;
    scratch_.resize(v.size());
    for (size_t q = 0; q < v.size(); q += 6) {
        // RenderBatch's quad: top-left, top-right, bottom-right, top-left, bottom-right,
        // bottom-left, the whole picture in one colour.
        const PaintVertex &tl = v[q], &tr = v[q + 1], &br = v[q + 2], &bl = v[q + 5];
        // A rotated, flipped or cropped picture, or one of another size, fails here and sends the
        // whole batch down the general path.
        if (!same(tl.y, tr.y) || !same(bl.y, br.y) || !same(tl.x, bl.x) || !same(tr.x, br.x) ||
            !same(v[q + 3].x, tl.x) || !same(v[q + 4].x, br.x) || tl.u != 0 || tl.v != 0 ||
            br.u != 1 || br.v != 1 || std::lround(tr.x - tl.x) != w ||
            std::lround(bl.y - tl.y) != h)
            return false;
        for (size_t i = q; i < q + 6; ++i)
            if (!(v[i].colour == tl.colour)) return false;
        // Only the top-left corner is rounded and the whole size is added to it, so texels and
        // pixels line up: x = 10.4 with w = 64 covers 10 to 74. Rounding both corners separately
        // could make the quad a pixel wider or narrower.
        const float x = std::round(tl.x), y = std::round(tl.y);
        const SDL_Color c = ToSdl(tl.colour);
        const SDL_Vertex corner[4] = {{{x, y}, c, {0, 0}},
                                      {{x + w, y}, c, {1, 0}},
                                      {{x + w, y + h}, c, {1, 1}},
                                      {{x, y + h}, c, {0, 1}}};
        static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) scratch_[q + i] = corner[kOrder[i]];
    }
    return true;
}

SDL_Texture* SdlPainter::Prescaled(const Image& image, int w, int h) {
    // The height takes the low bits, the width starts at bit 12 and the id at bit 24, so 64 by 32
    // adds 262144 + 32 = 262176 below the id. The parts stay apart while both sides are under
    // 4096.
    const uint64_t key = image.id << 24 ^ static_cast<uint64_t>(w) << 12 ^ static_cast<uint64_t>(h);
    // A miss creates an entry with a null texture. If a later step fails it stays null, so the
    // next call tries again, and the clean-up code has to test for null.
    Prescale& cached = prescaled_[key];
    cached.lastUsed = frame_;
    if (cached.texture) return cached.texture;
    SDL_Texture* original = images_.Get(image);
    if (!original) return nullptr;
    cached.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!cached.texture) return nullptr;
    // Scaling happens by drawing into the new texture, so the caller's target is remembered and
    // put back afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, cached.texture);
    // The pixels must arrive with their alpha as it is; blending would mix them with the undefined
    // contents of the new texture.
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, original, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    // Sets the frame's viewport again instead of relying on what the change of target leaves
    // behind.
    SDL_Rect rect{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderSetViewport(renderer_, &rect);
    return cached.texture;
}

void SdlPainter::ForgetIdlePrescaled() {
    std::erase_if(prescaled_, [this](auto& item) {
        if (frame_ - item.second.lastUsed < SdlImageTextures::maxIdleFrames) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

// True means the batch is dealt with, even when nothing of it was visible; false makes
// DrawTriangles fall back to SDL_RenderGeometry. Layer, texture and viewport share one size and
// origin, so the same rectangle serves as source and destination.
bool SdlPainter::PaintOnLayer(const std::vector<PaintVertex>& vertices) {
    const int w = viewport_.w, h = viewport_.h;
    if (w <= 0 || h <= 0) return true;
    // The texture is kept between batches and made anew only when the viewport changes size.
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
    // The upload starts at the box's first pixel but steps by the full layer row: with a pitch of
    // 100, a box at x = 5, y = 2 starts at index 205.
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
    if (++frame_ % 300 == 0) ForgetIdlePrescaled();
}

void SdlPainter::Clear(Colour colour) {
    // SDL_RenderClear would paint the letterbox bars too; only the game area is the game's.
    SDL_Color c = ToSdl(colour);
    // Without blending, a translucent colour replaces what is there instead of tinting it. The
    // rectangle starts at 0, 0 because drawing is relative to the viewport.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect all{0, 0, viewport_.w, viewport_.h};
    SDL_RenderFillRect(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::DrawTriangles(const std::vector<PaintVertex>& vertices, const Image* image) {
    if (vertices.size() < 3) return;
    // 96 vertices are 32 triangles; smaller batches go to SDL directly.
    if (software_ && !image && vertices.size() >= kLayerFromVertices && PaintOnLayer(vertices))
        return;
    bool opaque = false;
    SDL_Texture* texture = image ? images_.Get(*image, &opaque) : nullptr;
    if (image && !texture) return;  // a broken image draws nothing rather than a solid block
    int w = 0, h = 0;
    if (software_ && image && UprightQuadsOfOneSize(vertices, w, h)) {
        // If no scaled copy can be made, the full-size texture is drawn with the same quads, which
        // works because their texture coordinates run from 0 to 1.
        if (SDL_Texture* scaled = Prescaled(*image, w, h)) texture = scaled;
    } else {
        // An incomplete last triangle is dropped: 100 vertices become 99.
        scratch_.resize(vertices.size() - vertices.size() % 3);
        for (size_t i = 0; i < scratch_.size(); ++i) {
            const PaintVertex& v = vertices[i];
            scratch_[i] = SDL_Vertex{{v.x, v.y}, ToSdl(v.colour), {v.u, v.v}};
        }
    }
    // An opaque picture drawn without fading is copied, not blended: a software renderer
    // then fills the whole background in half the time.
    if (texture) {
        // The flag describes the original image but holds for its scaled copy too. The mode is set
        // on every draw because the texture is shared, and a faded draw may follow a solid one.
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
    // The same texture serves every draw of this string, so tint and alpha are set each time and
    // never assumed.
    SDL_SetTextureColorMod(r.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(r.texture, c.a);
    // `x` is the left edge, middle or right edge depending on `align`, and `y` is the middle of
    // the line. Text 101 wide centred on 200 starts at 149.5, which rounds to 150.
    float left = x;
    if (align == TextAlign::Center) left -= r.width * 0.5f;
    if (align == TextAlign::Right) left -= float(r.width);
    // Whole pixels keep the glyphs as crisp as they were rasterised.
    SDL_FRect dst{std::round(left), std::round(y - r.height * 0.5f), float(r.width),
                  float(r.height)};
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

float SdlPainter::MeasureText(const std::string& text, float pixelHeight, bool bold) {
    // The same rounding as in DrawText, so the width belongs to the size that would be drawn.
    int size = static_cast<int>(std::lround(pixelHeight));
    return size < 1 ? 0.f : text_->Measure(text, size, bold);
}

}  // namespace engine
