/*
 * Keeps one static texture per image id. A miss in Get uploads the pixels; each successful Get
 * stamps the entry with the current frame number, and NextFrame advances that number and now and
 * then sweeps out idle entries. Returned textures stay owned by the cache, and the renderer must
 * still be alive when they are destroyed.
 */
#include "engine/backend/sdl/SdlImageTextures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {
constexpr uint64_t kEvictEveryFrames = 300;
}  // namespace

SDL_Texture* SdlImageTextures::Get(const Image& image, bool* opaque) {
    auto it = textures_.find(image.id);
    if (it == textures_.end()) {
        SDL_Texture* texture = Upload(image);
        // A failed upload is not stored, so the next Get of the same image tries again.
        if (!texture) return nullptr;
        // The scan over all pixels runs once per upload and its answer is kept in the entry. One
        // pixel such as 0xFEFFFFFF is enough to make the image not opaque.
        bool solid = std::all_of(image.pixels.begin(), image.pixels.end(),
                                 [](uint32_t p) { return (p >> 24) == 0xFF; });
        it = textures_.emplace(image.id, Entry{texture, frame_, solid}).first;
    }
    it->second.lastUsed = frame_;
    if (opaque) *opaque = it->second.opaque;
    return it->second.texture;
}

SDL_Texture* SdlImageTextures::Upload(const Image& image) {
    size_t count = size_t(image.width) * size_t(image.height);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < count) return nullptr;
    // 0xAARRGGBB words are exactly SDL's packed ARGB8888 on every byte order.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture ||
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        // Failed uploads are retried on each draw, so the flag keeps the log to one line per
        // cache.
        if (!uploadFailureLogged_)
            Log::Write(std::string("Cannot upload an image to the renderer: ") + SDL_GetError());
        uploadFailureLogged_ = true;
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SdlImageTextures::NextFrame() {
    ++frame_;
    // Sweeping only at multiples of 300 lets an entry outlive the limit a little: last used at
    // frame 1, it is 1799 frames old at frame 1800 and stays, then goes at 2100.
    if (frame_ % kEvictEveryFrames == 0) EvictIdle();
}

void SdlImageTextures::EvictIdle() {
    std::erase_if(textures_, [this](auto& item) {
        if (frame_ - item.second.lastUsed < maxIdleFrames) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void SdlImageTextures::Clear() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

}  // namespace engine
