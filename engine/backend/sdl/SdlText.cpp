/*
 * Renders strings through SDL_ttf into white textures and keeps both the textures and the opened
 * fonts in bounded caches. Open starts the font library and derives the factor from line height to
 * point size. Get looks for a finished texture, then asks Font for the face and uploads a new one;
 * Measure takes the same route without making a texture. Textures stay owned here and a later Get
 * may destroy one, so a result should be drawn before the next is requested.
 */
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {
constexpr int kProbeSize = 100;
constexpr int kMaxPixelHeight = 1024;

std::string TextKey(const std::string& text, int pixelHeight, bool bold) {
    // The letter ends the number, so digits in the text cannot run into it: height 12 with "3"
    // gives "12r3", height 1 with "23" gives "1r23".
    return std::to_string(pixelHeight) + (bold ? 'b' : 'r') + text;
}
}  // namespace

std::unique_ptr<SdlText> SdlText::Open(SDL_Renderer* renderer, const FontFiles& files,
                                       std::string& error) {
    // Each successful TTF_Init needs one TTF_Quit: the failure path below calls it, and otherwise
    // the destructor does.
    if (TTF_Init() != 0) {
        error = std::string("Cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    // Open both faces now so a missing file is reported at start-up, not at the first text.
    int probeHeight = 0;
    for (const std::string* path : {&files.regular, &files.bold}) {
        TTF_Font* probe = TTF_OpenFont(path->c_str(), kProbeSize);
        if (!probe) {
            error = "Cannot open the font " + *path + ": " + TTF_GetError();
            TTF_Quit();
            return nullptr;
        }
        if (path == &files.regular) probeHeight = TTF_FontHeight(probe);
        TTF_CloseFont(probe);
    }
    // If the regular face at 100 points is 125 pixels high, the factor is 0.8 and a 40-pixel line
    // opens at 32 points. Bold uses the same factor.
    float sizePerPixel = probeHeight > 0 ? float(kProbeSize) / probeHeight : 1.f;
    return std::unique_ptr<SdlText>(new SdlText(renderer, files, sizePerPixel));
}

SdlText::SdlText(SDL_Renderer* renderer, FontFiles files, float sizePerPixel)
    : renderer_(renderer), files_(std::move(files)), sizePerPixel_(sizePerPixel) {}

SdlText::~SdlText() {
    // Textures and fonts go before TTF_Quit, since a font must not be closed after the library has
    // shut down.
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.font);
    TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelHeight, bool bold) {
    // Clamping before the key is built makes all heights above 1024 share one font.
    pixelHeight = std::clamp(pixelHeight, 1, kMaxPixelHeight);
    int key = pixelHeight * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.lastUsed = ++fontUses_;
        return it->second.font;
    }
    // Closing the least recently used font makes room. Textures already rendered with it remain
    // valid, but a TTF_Font pointer must not be kept across calls.
    if (fonts_.size() >= maxFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](auto& a, auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    int points = std::max(1, static_cast<int>(std::lround(pixelHeight * sizePerPixel_)));
    TTF_Font* font = TTF_OpenFont((bold ? files_.bold : files_.regular).c_str(), points);
    if (!font) return nullptr;  // the files opened at start; only memory can fail here
    fonts_.emplace(key, FontEntry{font, ++fontUses_});
    return font;
}

SdlText::Rendered SdlText::Get(const std::string& text, int pixelHeight, bool bold) {
    if (text.empty()) return {};
    std::string key = TextKey(text, pixelHeight, bold);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        // Splicing moves the node to the front without invalidating the iterator stored in the
        // entry.
        order_.splice(order_.begin(), order_, it->second.order);
        return it->second.rendered;
    }
    TTF_Font* font = Font(pixelHeight, bold);
    if (!font) return {};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    Rendered rendered;
    if (texture) {
        rendered = {texture, surface->w, surface->h};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else if (!renderFailureLogged_) {
        Log::Write(std::string("Cannot render text: ") + SDL_GetError());
        renderFailureLogged_ = true;
    }
    if (surface) SDL_FreeSurface(surface);
    if (!texture) return {};

    // Room is made only once the new texture exists, so a failed render costs no cached text. The
    // back of the list is the least recently used.
    if (texts_.size() >= maxTexts) Forget(std::prev(order_.end()));
    // The list takes its copy of the key before the map moves it away.
    order_.push_front(key);
    texts_.emplace(std::move(key), TextEntry{rendered, order_.begin()});
    return rendered;
}

void SdlText::Forget(std::list<std::string>::iterator key) {
    auto it = texts_.find(*key);
    if (it != texts_.end()) {
        SDL_DestroyTexture(it->second.rendered.texture);
        texts_.erase(it);
    }
    // The list node goes last because `*key` is still needed for the lookup above.
    order_.erase(key);
}

float SdlText::Measure(const std::string& text, int pixelHeight, bool bold) {
    if (text.empty()) return 0;
    std::string key = TextKey(text, pixelHeight, bold);
    // A cached texture already knows its width. Measuring does not move it forward in the order,
    // so only Get keeps a text alive.
    if (auto it = texts_.find(key); it != texts_.end()) return float(it->second.rendered.width);
    TTF_Font* font = Font(pixelHeight, bold);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

}  // namespace engine
