#pragma once

#include "zelkova/ZelPoint.h"

namespace game {

/// One link of a strand: a base point with a velocity, from which a stick points at `rotation` degrees.
class Segment {
public:
    explicit Segment(double length) : _segmentLeng(length) {}

    /// Moves by the velocity.
    void next();
    /// Takes the way since the last call as the velocity. A last coordinate of exactly 0 counts as none.
    void setVector();
    /// The front end.
    zelkova::ZelPoint getPin() const;

    double x = 0;
    double y = 0;
    double rotation = 0;
    /// In pixels a step.
    double vx = 0;
    double vy = 0;

private:
    double _segmentLeng;
    double _prevX = 0;
    double _prevY = 0;
};

}  // namespace game
