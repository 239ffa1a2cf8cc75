/*
 * Moves a link by its velocity, and derives the next velocity from where the link really ended up,
 * including shifts made from outside.
 */
#include "game/fiberik/Segment.h"

#include "zelkova/ZelMath.h"

namespace game {

void Segment::next() {
    x += vx;
    y += vy;
}

void Segment::setVector() {
    if (_prevX != 0) vx = x - _prevX;
    if (_prevY != 0) vy = y - _prevY;
    _prevX = x;
    _prevY = y;
}

zelkova::ZelPoint Segment::getPin() const {
    // Turns a stick lying along the x axis, then moves it to the base.
    return zelkova::ZelMath::rotateDeg(_segmentLeng, 0, 0, 0, rotation).incrementPoint({x, y});
}

}  // namespace game
