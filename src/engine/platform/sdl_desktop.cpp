// The clipboard and the screen saver through SDL, both of which need SDL video to be running.
#include <SDL.h>

#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace engine {
namespace {

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string SdlClipboard::GetText() {
    if (!VideoRunning() || sdlFailed_) return fallback_.GetText();
    char* text = SDL_GetClipboardText();  // never null in SDL 2, but an empty string on failure
    if (!text) return fallback_.GetText();
    std::string out(text);
    SDL_free(text);
    return out;
}

void SdlClipboard::SetText(std::string text) {
    if (VideoRunning() && !sdlFailed_ && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warn("clipboard unavailable ({}); keeping copied text inside the game", SDL_GetError());
        sdlFailed_ = true;
    }
    fallback_.SetText(std::move(text));
}

bool KeepScreenAwake(bool on) {
    if (!VideoRunning()) return false;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    return (SDL_IsScreenSaverEnabled() == SDL_TRUE) != on;
}

}  // namespace engine
