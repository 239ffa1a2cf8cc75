/*
 * Breaks rectangles and axis marks down into single lines with whole-pixel ends, which
 * `strokeBetween` hands to `drawLine`. `moveTo` and `lineTo` share a pen position, and `drawRect`
 * moves it as well, leaving it at the rectangle's first corner.
 */
#include "zelkova/debug/ZelDrawer.h"

#include <cmath>

#include "platform/runtime/Text.h"

namespace zelkova {
namespace {

constexpr int kAxisReachBack = 2;  // pixels
constexpr int kAxisReachOn = 3;

// Cuts towards zero: 1.5 becomes 1 and -1.5 becomes -1.
ZelPoint whole(double x, double y) {
    return {std::trunc(x), std::trunc(y)};
}

}  // namespace

void ZelDrawer::moveTo(double x, double y) {
    _lineFrom = whole(x, y);
}

void ZelDrawer::lineTo(double x, double y, std::uint32_t color) {
    strokeBetween(_lineFrom, whole(x, y), color);
    moveTo(x, y);
}

void ZelDrawer::drawRect(double x, double y, double width, double height, std::uint32_t color) {
    const ZelPoint corner = whole(x, y);
    // Position and size are cut separately, so the size doesn't vary with the position's fraction:
    // x 1.6 and width 2.6 give 1 + 2 = 3, not 4.
    const ZelPoint opposite = whole(width, height).incrementPoint(corner);
    moveTo(corner.x, corner.y);
    lineTo(opposite.x, corner.y, color);
    lineTo(opposite.x, opposite.y, color);
    lineTo(corner.x, opposite.y, color);
    lineTo(corner.x, corner.y, color);
}

void ZelDrawer::drawAxis(double x, double y, std::uint32_t color) {
    const ZelPoint centre = whole(x, y);
    // A centre at y 10 gives a stroke from 8 to 13. The pen position stays untouched.
    strokeBetween({centre.x, centre.y - kAxisReachBack}, {centre.x, centre.y + kAxisReachOn}, color);
    strokeBetween({centre.x - kAxisReachBack, centre.y}, {centre.x + kAxisReachOn, centre.y}, color);
}

void ZelDrawer::strokeBetween(const ZelPoint& from, const ZelPoint& to, std::uint32_t color) {
    using platform::toInt32;
    drawLine(toInt32(from.x), toInt32(from.y), toInt32(to.x), toInt32(to.y), color);
}

}  // namespace zelkova
