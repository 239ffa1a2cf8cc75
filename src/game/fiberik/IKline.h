#pragma once

#include <cstdint>
#include <vector>

#include "game/fiberik/Segment.h"

namespace game {

/// A strand: a chain of links that trails a moving point, with inertia, friction and gravity.
class IKline {
public:
    /// In pixels; each link is half a pixel shorter than the one before.
    static constexpr int segmentLeng = 20;
    static constexpr int segmentNum = 6;

    IKline();

    /// One step, which puts the head on the target cut to whole pixels.
    void nextFrame(double targetX, double targetY);

    /// Where it hangs, from its owner's point.
    double x = 0;
    double y = 0;
    /// Each step multiplies the links' velocities by the friction, and then adds the gravity and the force.
    double gravity = 0;
    double friction = 1;
    /// For the next step only.
    zelkova::ZelPoint forc;
    std::uint32_t color = 0x888888;
    /// The head comes first, and has no length.
    std::vector<Segment> segments;

private:
    void drag(Segment& segment, const zelkova::ZelPoint& to) const;
};

}  // namespace game
