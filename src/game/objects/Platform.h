#pragma once

#include "game/objects/BasicObject.h"

namespace game {

/// Solid ground. It is not drawn: a `PlatformsSkin` gives it its look.
class Platform final : public BasicObject {
public:
    Platform(Point position, Point size, double radians = 0, bool sticky = false);
};

}  // namespace game
