// Text for the SDL painter: the game's two faces opened once per pixel size, and rendered
// strings kept as textures, least recently used first out, so a score redrawn every frame
// costs one upload per new value and old values do not pile up.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/FontFiles.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlText {
public:
    // Null with `error` set when a face cannot be opened.
    static std::unique_ptr<SdlText> Open(SDL_Renderer* renderer, const FontFiles& files,
                                         std::string& error);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    struct Rendered {
        SDL_Texture* texture = nullptr;  // white on clear; tinted when drawn
        int width = 0, height = 0;
    };
    // The texture of `text` at a line height of `pixelHeight`; empty for empty text.
    Rendered Get(const std::string& text, int pixelHeight, bool bold);
    float Measure(const std::string& text, int pixelHeight, bool bold);

    size_t cachedTexts() const { return texts_.size(); }
    static constexpr size_t maxTexts = 256;
    static constexpr size_t maxFonts = 24;

private:
    SdlText(SDL_Renderer* renderer, FontFiles files, float sizePerPixel);
    TTF_Font* Font(int pixelHeight, bool bold);
    void Forget(std::list<std::string>::iterator key);

    struct FontEntry {
        TTF_Font* font;
        uint64_t lastUsed;
    };
    struct TextEntry {
        Rendered rendered;
        std::list<std::string>::iterator order;
    };

    SDL_Renderer* renderer_;
    FontFiles files_;
    float sizePerPixel_;              // point size that gives one pixel of line height
    std::map<int, FontEntry> fonts_;  // key: pixel height * 2 + bold
    uint64_t fontUses_ = 0;
    std::list<std::string> order_;  // most recently used first
    std::unordered_map<std::string, TextEntry> texts_;
    bool renderFailureLogged_ = false;
};

}  // namespace engine
