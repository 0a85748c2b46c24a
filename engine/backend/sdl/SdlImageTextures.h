// GPU copies of the game's images: each Image is uploaded once, found again by its id, and
// dropped when it has not been drawn for a long while (procedural art is often made anew).
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlImageTextures {
public:
    explicit SdlImageTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlImageTextures() { Clear(); }
    SdlImageTextures(const SdlImageTextures&) = delete;
    SdlImageTextures& operator=(const SdlImageTextures&) = delete;

    // Images are taken as unchanging once drawn: new pixels need a new Image (a new id).
    // `opaque` (when given) tells whether every pixel of the image is fully opaque.
    SDL_Texture* Get(const Image& image, bool* opaque = nullptr);
    // Called once per frame; forgets textures unused for `maxIdleFrames` frames.
    void NextFrame();
    void Clear();
    size_t size() const { return textures_.size(); }

    static constexpr uint64_t maxIdleFrames = 1800;

private:
    struct Entry {
        SDL_Texture* texture;
        uint64_t lastUsed;
        bool opaque;
    };
    SDL_Texture* Upload(const Image& image);
    void EvictIdle();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> textures_;
    uint64_t frame_ = 0;
    bool uploadFailureLogged_ = false;
};

}  // namespace engine
