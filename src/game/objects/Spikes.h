#pragma once

#include "game/objects/BasicObject.h"

namespace game {

/// A row of spikes. The attempt is lost when the eye touches it.
class Spikes final : public BasicObject {
public:
    explicit Spikes(Point position, double radians = 0);
};

}  // namespace game
