/*
 * Copies UTF-8 text between std::string and SDL's clipboard.
 */
#include "engine/backend/sdl/SdlClipboard.h"

#include <SDL.h>

namespace engine {

bool SdlClipboard::SetText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlClipboard::Text() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // The caller owns SDL's buffer, so free it after copying.
    SDL_free(text);
    return copy;
}

}  // namespace engine
