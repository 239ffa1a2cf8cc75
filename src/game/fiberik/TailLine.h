#pragma once

#include <vector>

#include "game/fiberik/IKline.h"
#include "platform/classic/Shape.h"

namespace game {

/// A tuft of tapering strands that hang from a moving point, in this shape's own pixels.
class TailLine : public platform::classic::Shape {
public:
    /// The strands hang at random places on a circle of that radius around the point.
    explicit TailLine(int count = 3, double radius = 3);

    /// One step, and a new drawing.
    void Update();
    /// In the next step, pushes each strand in the direction from where it would hang at `origin` to
    /// `target`.
    void applyForce(const zelkova::ZelPoint& origin, const zelkova::ZelPoint& target, double strength);

    /// How far the circle is turned, in radians.
    double angle = 0;
    zelkova::ZelPoint position;

private:
    void drawStrand(const IKline& line);

    std::vector<IKline> _lines;
};

}  // namespace game
