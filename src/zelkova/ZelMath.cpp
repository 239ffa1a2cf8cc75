/*
 * Computes random numbers, angles, crossings and velocities from the arguments alone, with two
 * exceptions: the random functions draw on a generator they share, and calcVelocity() reads the
 * frame's time from ZelG. Angles come out of atan2 in radians and are turned into degrees where
 * asked. Both normalising functions use one helper, which works in either unit because the caller
 * hands it the size of a turn.
 */
#include "zelkova/ZelMath.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "zelkova/ZelG.h"
#include "zelkova/utils/PerRun.h"
#include "zelkova/utils/ZelRandom.h"

namespace zelkova {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Generator : ZelRandom {
    Generator() : ZelRandom(static_cast<std::uint32_t>(platform::random() * kMaxState)) {}
};

ZelRandom& generator() {
    static PerRun<Generator> instance;
    return instance.get();
}

// With a turn of 360, -90 becomes 270 and 360 becomes 0, but 800 only comes down to 440.
double withinOneTurn(double angle, double turn) {
    if (angle < 0) return turn + angle;
    return angle >= turn ? angle - turn : angle;
}

}  // namespace

int ZelMath::floor(double value) {
    return platform::toInt32(std::floor(value));
}

int ZelMath::ceil(double value) {
    return platform::toInt32(std::ceil(value));
}

int ZelMath::randomRangeInt(int min, int max) {
    return generator().nextInt(min, max);
}

double ZelMath::random() {
    return generator().next();
}

bool ZelMath::linesCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4) {
    return linesCrossPoint({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4});
}

bool ZelMath::linesCrossPoint(const ZelPoint& a1, const ZelPoint& a2, const ZelPoint& b1, const ZelPoint& b2,
                              ZelPoint* point) {
    const double determinant = (b2.y - b1.y) * (a2.x - a1.x) - (b2.x - b1.x) * (a2.y - a1.y);
    // Zero for parallel segments, for two on the same line and for one without length. Leaving
    // here also keeps the divisions below from dividing by zero.
    if (determinant == 0) return false;

    // Each share runs from 0 at its segment's start to 1 at its end. For (0,0)-(4,4) and
    // (0,4)-(4,0) the determinant is -32 and both shares are -16 / -32 = 0.5, so they meet at
    // (2,2).
    const double alongA = ((b2.x - b1.x) * (a1.y - b1.y) - (b2.y - b1.y) * (a1.x - b1.x)) / determinant;
    const double alongB = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / determinant;
    const bool doMeet = alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1;
    if (doMeet && point != nullptr) point->set(lerp(a1.x, a2.x, alongA), lerp(a1.y, a2.y, alongA));
    return doMeet;
}

double ZelMath::distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double ZelMath::angle(double x1, double y1, double x2, double y2, bool norm) {
    // atan2 yields -π to π. As y grows downwards, a target straight above gives -π/2, which `norm`
    // turns into 3π/2.
    const double radians = std::atan2(y2 - y1, x2 - x1);
    return norm ? normAngle(radians) : radians;
}

double ZelMath::angleDeg(double x1, double y1, double x2, double y2, bool norm) {
    const double degrees = std::atan2(y2 - y1, x2 - x1) / std::numbers::pi * 180;
    return norm ? normAngleDeg(degrees) : degrees;
}

ZelPoint ZelMath::rotateDeg(double x, double y, double pivotX, double pivotY, double degrees) {
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    const double dx = x - pivotX;
    const double dy = y - pivotY;
    return {pivotX + dx * cosine - dy * sine, pivotY + dx * sine + dy * cosine};
}

ZelPoint ZelMath::rotatePointDeg(const ZelPoint& point, const ZelPoint& pivot, double degrees) {
    return rotateDeg(point.x, point.y, pivot.x, pivot.y, degrees);
}

double ZelMath::normAngleDeg(double degrees) {
    return withinOneTurn(degrees, 360);
}

double ZelMath::normAngle(double radians) {
    return withinOneTurn(radians, 2 * std::numbers::pi);
}

double ZelMath::maxFrom(std::span<const double> values) {
    // Minus infinity is neutral here: any number compared with it later is at least as large.
    return values.empty() ? -kInfinity : *std::max_element(values.begin(), values.end());
}

double ZelMath::minFrom(std::span<const double> values) {
    return values.empty() ? kInfinity : *std::min_element(values.begin(), values.end());
}

double ZelMath::calcVelocity(double velocity, double acceleration, double drag, double max) {
    if (acceleration != 0) {
        velocity += acceleration * ZelG::elapsed;
    } else if (drag != 0) {
        const double loss = drag * ZelG::elapsed;
        // With a loss of 2, 5 becomes 3 and -5 becomes -3, while 1 and -1 both end at 0, as the
        // minimum stops a negative velocity there.
        velocity = velocity - loss > 0 ? velocity - loss : std::min(velocity + loss, 0.0);
    }
    return velocity != 0 && max != kNoVelocityLimit ? trimToRange(velocity, -max, max) : velocity;
}

}  // namespace zelkova
