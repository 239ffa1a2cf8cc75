#include "platform/runtime/sdl/SdlVideo.h"

#include <cstdlib>

#include "platform/runtime/sdl/SdlHandle.h"

namespace platform {

SdlVideo::SdlVideo(bool isOffscreen) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself SDL falls back on drawing where nobody sees it. SDL_VIDEODRIVER still overrides
        // this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open a display");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
