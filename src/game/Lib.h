#pragma once

#include <string>

#include "platform/runtime/Geometry.h"

namespace game {

/// The embedded sounds and backgrounds, and the font of every label.
class Lib {
public:
    Lib() = delete;

    static constexpr const char* kFont = "HoboStd";

    static void registerSounds();

    /// Bakes a background into the animation cache, under its name.
    static void cacheBackdrop(const std::string& name);
    /// The factors that stretch a background over the display.
    static platform::Point backdropScale();
};

}  // namespace game
