#pragma once

#include "game/objects/Pivot.h"

namespace game {

/// A fixed pin that turns its balk at a steady speed.
class PivotMotor final : public Pivot {
public:
    PivotMotor(Point position, double radians, platform::classic::MovieClip& clip, b2Body& balk,
               int degreesPerSecond);
};

}  // namespace game
