#pragma once

#include <cmath>
#include <numbers>
#include <span>

#include "zelkova/ZelPoint.h"

namespace zelkova {

/// Numeric, random, geometric and motion functions. Positive angles turn clockwise on the screen.
class ZelMath {
public:
    /// As the limit of a velocity, this value stands for no limit at all.
    static constexpr double kNoVelocityLimit = 10000;

    ZelMath() = delete;

    static int floor(double value);
    static int ceil(double value);
    static double abs(double value) { return value < 0 ? -value : value; }
    /// Whether the value lies strictly between the two.
    static bool range(double value, double min, double max) { return value > min && value < max; }
    /// `b` when both are equally near.
    static double closest(double value, double a, double b) {
        return abs(value - a) < abs(value - b) ? a : b;
    }

    /// Both ends are included in all three.
    static int randomRangeInt(int min, int max);
    static double randomRangeNumber(double min, double max) { return lerp(min, max, random()); }
    static double random();

    static bool equal(double a, double b, double tolerance = 0.00001) { return abs(a - b) <= tolerance; }
    static double remap(double value, double min1, double max1, double min2, double max2) {
        return min2 + (max2 - min2) * (value - min1) / (max1 - min1);
    }
    /// Unlike std::clamp it takes crossed limits, and then `max` wins.
    static double trimToRange(double value, double min, double max) {
        if (value > max) return max;
        return value < min ? min : value;
    }
    static double lerp(double a, double b, double t) { return a + t * (b - a); }

    /// Whether two segments meet, end points included. Parallel ones never do.
    static bool linesCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4);
    /// The same; `point` receives the meeting point, if there is one.
    static bool linesCrossPoint(const ZelPoint& a1, const ZelPoint& a2, const ZelPoint& b1,
                                const ZelPoint& b2, ZelPoint* point = nullptr);

    static double distance(double x1, double y1, double x2, double y2);
    static double angle(double x1, double y1, double x2, double y2, bool norm = true);
    static double angleDeg(double x1, double y1, double x2, double y2, bool norm = true);
    static ZelPoint rotateDeg(double x, double y, double pivotX, double pivotY, double degrees);
    static ZelPoint rotatePointDeg(const ZelPoint& point, const ZelPoint& pivot, double degrees);

    static double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }
    static double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
    /// These two correct one turn, not more.
    static double normAngleDeg(double degrees);
    static double normAngle(double radians);

    static double toPercent(double value, double total) { return value / total * 100; }
    static double fromPercent(double percent, double total) { return percent * total / 100; }
    static double maxFrom(std::span<const double> values);
    static double minFrom(std::span<const double> values);

    /// The velocity after this frame. Drag acts only without acceleration, and never past zero.
    static double calcVelocity(double velocity, double acceleration = 0, double drag = 0,
                               double max = kNoVelocityLimit);
};

}  // namespace zelkova
