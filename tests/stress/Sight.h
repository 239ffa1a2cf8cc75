#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Geometry.h"

namespace stress {

/// What is on the screen, as far as the platform's display lists tell. It knows nothing of the game's
/// classes.
struct Sight {
    static Sight now();

    /// "picker", "loading", "level select", "level", "level panel", "last panel" or "achievements". The main
    /// menu, the credits and bare lids have no text to tell them apart by, and are all "menu".
    std::string place;
    bool hasPopUp = false;
    /// The centres of the picker's controls or of the game's pictures, in design units.
    std::vector<platform::Point> targets;
};

}  // namespace stress
