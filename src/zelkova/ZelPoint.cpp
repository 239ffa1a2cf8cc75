/*
 * Works out a point's length as its distance from the origin, compares two points axis by axis
 * within a tolerance, and writes a point as text.
 */
#include "zelkova/ZelPoint.h"

#include "platform/runtime/Text.h"
#include "zelkova/ZelMath.h"

namespace zelkova {

double ZelPoint::length() const {
    return ZelMath::distance(0, 0, x, y);
}

bool ZelPoint::equal(double otherX, double otherY, double tolerance) const {
    return ZelMath::equal(x, otherX, tolerance) && ZelMath::equal(y, otherY, tolerance);
}

std::string ZelPoint::toString() const {
    return "[ZelPoint x:" + platform::numberToText(x) + " y:" + platform::numberToText(y) + "]";
}

}  // namespace zelkova
