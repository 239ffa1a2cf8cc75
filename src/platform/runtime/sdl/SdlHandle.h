/*
 * Ties each SDL object to an owner that frees it with the function for its type, and turns SDL's
 * last error into an exception.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class Object>
using SdlHandle = std::unique_ptr<Object, SdlDeleter>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
    // SDL keeps only its latest message, so call this before another SDL call can replace it.
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace platform
