/*
 * Stores outlines as one flat list of segments and computes their bounds. A segment holds only its
 * end, and starts where the one before it ended, so an outline has to begin with a move. Quadratic
 * curves, rounded corners and ellipses are turned into cubics as they are added, which leaves
 * readers of the list just four verbs to handle.
 */
#include "platform/classic/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::classic {
namespace {

// How far along its tangents the control points of a quarter circle lie: 4/3 tan(pi/8).
constexpr double kQuarterCircle = 0.5522847498307936;

Point between(Point from, Point to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

// Starts inside out, so the first value sets both ends; `low` above `high` means that nothing was
// included.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    // A cubic turns back where its derivative, a t^2 + 2 b t + c, is 0.
    void includeTurns(double p0, double p1, double p2, double p3) {
        const double a = p3 - 3 * p2 + 3 * p1 - p0;
        const double b = p2 - 2 * p1 + p0;
        const double c = p1 - p0;
        if (b * b < a * c) return;
        // Adding the root with the sign of b avoids subtracting nearly equal numbers; the two
        // solutions are then q / a and c / q. For 0, 1, 1, 0 this gives a = 0, b = -1, c = 1 and q
        // = 2, so the curve turns at t = 0.5, where its value is 0.75.
        const double q = -(b + std::copysign(std::sqrt(b * b - a * c), b));
        for (const double t : {a != 0 ? q / a : 0, q != 0 ? c / q : 0}) {
            // The ends are left out, as `bounds` includes them itself.
            if (t > 0 && t < 1) include(p0 + t * (3 * c + t * (3 * b + t * a)));
        }
    }
};

}  // namespace

void Path::moveTo(Point point) {
    _start = point;
    _segments.push_back({Verb::move, point});
}

void Path::lineTo(Point point) {
    _segments.push_back({Verb::line, point});
}

void Path::quadraticTo(Point control, Point end) {
    // The cubic is exactly the same curve. With the pen at 0, the control at 3 and the end at 6,
    // its controls are 2 and 4.
    cubicTo(between(pen(), control, 2.0 / 3), between(end, control, 2.0 / 3), end);
}

void Path::cubicTo(Point control1, Point control2, Point end) {
    _segments.push_back({Verb::curve, end, control1, control2});
}

void Path::close() {
    // Ending at the start of the outline lets `pen` and `bounds` go on from there.
    _segments.push_back({Verb::close, _start});
}

void Path::addRect(const Rect& rect, double radiusX, double radiusY) {
    // Radii stop at half a side, so 8 on a side of 10 becomes 5. If either radius comes to 0 or
    // less, all corners are square.
    const double rx = std::min(radiusX, rect.width / 2);
    const double ry = std::min(radiusY, rect.height / 2);
    const bool isRounded = rx > 0 && ry > 0;
    // `before` and `after` lead from the corner to where its curve begins and ends.
    const auto turn = [&](Point corner, Point before, Point after) {
        if (!isRounded) return lineTo(corner);
        const Point from{corner.x + before.x, corner.y + before.y};
        const Point to{corner.x + after.x, corner.y + after.y};
        // Where the radii use up a whole side, no line of zero length is added.
        if (from != pen()) lineTo(from);
        cubicTo(between(from, corner, kQuarterCircle), between(to, corner, kQuarterCircle), to);
    };
    moveTo({rect.x + (isRounded ? rx : 0), rect.y});
    turn({rect.right(), rect.y}, {-rx, 0}, {0, ry});
    turn({rect.right(), rect.bottom()}, {0, -ry}, {-rx, 0});
    turn({rect.x, rect.bottom()}, {rx, 0}, {0, -ry});
    // A square outline started at this corner, and `close` draws the last side back to it.
    if (isRounded) turn({rect.x, rect.y}, {0, ry}, {rx, 0});
    close();
}

void Path::addEllipse(const Rect& box) {
    const Matrix fromCircle{box.width / 2,         0, 0, box.height / 2, box.x + box.width / 2,
                            box.y + box.height / 2};
    Point from{1, 0};
    moveTo(fromCircle.apply(from));
    for (int quarter = 0; quarter < 4; ++quarter) {
        // A quarter turn, from (1, 0) to (0, 1), which is clockwise with y pointing down. The
        // tangents at both points meet at their sum, (1, 1).
        const Point to{-from.y, from.x};
        const Point corner{from.x + to.x, from.y + to.y};
        cubicTo(fromCircle.apply(between(from, corner, kQuarterCircle)),
                fromCircle.apply(between(to, corner, kQuarterCircle)), fromCircle.apply(to));
        from = to;
    }
    close();
}

void Path::addPath(const Path& other, const Matrix& transform) {
    // `other` must be a different path, because adding segments can move the list being read.
    for (const Segment& segment : other._segments) {
        _segments.push_back({segment.verb, transform.apply(segment.end), transform.apply(segment.control1),
                             transform.apply(segment.control2)});
    }
}

Rect Path::bounds(const Matrix& transform) const {
    Range across;
    Range down;
    Point from;
    for (const Segment& segment : _segments) {
        const Point to = transform.apply(segment.end);
        if (segment.verb != Verb::move) {
            // The start counts only once something is drawn from it, so a move with nothing after
            // it doesn't widen the bounds.
            for (const Point point : {from, to}) {
                across.include(point.x);
                down.include(point.y);
            }
        }
        if (segment.verb == Verb::curve) {
            // Transforming the points before looking for turns keeps the rectangle tight under
            // rotation, which transforming a finished box would not.
            const Point first = transform.apply(segment.control1);
            const Point second = transform.apply(segment.control2);
            across.includeTurns(from.x, first.x, second.x, to.x);
            down.includeTurns(from.y, first.y, second.y, to.y);
        }
        from = to;
    }
    if (across.low > across.high || down.low > down.high) return {};
    return {across.low, down.low, across.high - across.low, down.high - down.low};
}

}  // namespace platform::classic
