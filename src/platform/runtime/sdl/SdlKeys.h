#pragma once

#include <SDL.h>

#include "platform/runtime/DeviceInput.h"

namespace platform {

/// The key as the stage knows it; its code is 0 when the stage has none for it.
Key keyOf(const SDL_Keysym& symbol);

}  // namespace platform
