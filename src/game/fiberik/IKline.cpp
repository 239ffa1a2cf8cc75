/*
 * Moves a chain of links one step by pulling each link's tip onto the base of the one before it.
 * The head's tip goes to the target.
 */
#include "game/fiberik/IKline.h"

#include <cmath>

#include "zelkova/ZelMath.h"

namespace game {

using zelkova::ZelPoint;

IKline::IKline() {
    segments.emplace_back(0);
    // Gives lengths of 19.5, 19, 18.5, 18 and 17.5 after the head's 0.
    for (int index = 1; index < segmentNum; ++index) segments.emplace_back(segmentLeng - 0.5 * index);
}

void IKline::nextFrame(double targetX, double targetY) {
    ZelPoint target(std::trunc(targetX), std::trunc(targetY));
    for (Segment& segment : segments) {
        drag(segment, target);
        // The link just placed becomes the next one's target, so the order from head to tail
        // matters.
        target.set(segment.x, segment.y);
    }
    forc.set();
}

void IKline::drag(Segment& segment, const ZelPoint& to) const {
    segment.next();
    segment.rotation = zelkova::ZelMath::angleDeg(segment.x, segment.y, to.x, to.y, false);
    const ZelPoint pin = segment.getPin();
    segment.x = to.x - (pin.x - segment.x);
    segment.y = to.y - (pin.y - segment.y);

    // Measured after the pull, so the velocity includes it. Friction, gravity and force then shape
    // the next step's motion.
    segment.setVector();
    segment.vx = segment.vx * friction + forc.x;
    segment.vy = segment.vy * friction + gravity + forc.y;
}

}  // namespace game
