/*
 * A mutable pair of doubles whose changing operations pass through assignment of a whole new point
 * and return the point itself.
 */
#pragma once

#include <string>

namespace zelkova {

/// A point or vector. The operations that change it return it, so that they can be chained.
class ZelPoint {
public:
    static constexpr double kTolerance = 0.000001;

    ZelPoint(double x = 0, double y = 0) : x(x), y(y) {}

    ZelPoint& set(double newX = 0, double newY = 0) { return *this = ZelPoint(newX, newY); }
    ZelPoint copy() const { return *this; }
    // Writes into the argument and returns that, so a chain goes on with the target and not with
    // this point.
    ZelPoint& copy(ZelPoint& into) const { return into = *this; }
    ZelPoint& copyFrom(const ZelPoint& point) { return *this = point; }

    // Both sums are taken before the assignment, so a point may be its own argument: (2, 3)
    // becomes (4, 6).
    ZelPoint& incrementPoint(const ZelPoint& point) { return set(x + point.x, y + point.y); }
    ZelPoint& increment(double value) { return set(x + value, y + value); }
    ZelPoint& multiplyPoint(const ZelPoint& point) { return set(x * point.x, y * point.y); }
    ZelPoint& multiply(double value) { return set(x * value, y * value); }
    // A zero divisor is not caught; the result is then infinite or NaN.
    ZelPoint& dividePoint(const ZelPoint& point) { return set(x / point.x, y / point.y); }
    ZelPoint& divide(double value) { return set(x / value, y / value); }

    double length() const;
    bool equal(double otherX, double otherY, double tolerance = kTolerance) const;
    bool equalPoint(const ZelPoint& point, double tolerance = kTolerance) const {
        return equal(point.x, point.y, tolerance);
    }
    std::string toString() const;

    double x;
    double y;
};

}  // namespace zelkova
