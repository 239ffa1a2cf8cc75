/*
 * Measures figures and tests whether a point hits them, using Cairo where outlines matter.
 * `measure` stores the bounds that `contains` uses to reject points early, so it has to run first,
 * and for the parts before the whole. Bounds, clip and parts share the outer coordinates, while
 * the shape and its stroke lie behind the transform.
 */
#include "platform/classic/Figure.h"

#include <algorithm>
#include <cmath>

#include "platform/classic/Cairo.h"

namespace platform::classic {
namespace {

Rect strokeBounds(const Path& path, const Stroke& stroke, const Matrix& transform) {
    const Rect middle = path.bounds(transform);
    // The furthest a circle of the pen's radius reaches along x once transformed. A width of 10 at
    // scale 2 gives 10.
    const double reachX = stroke.width / 2 * std::hypot(transform.a, transform.c);
    const double reachY = stroke.width / 2 * std::hypot(transform.b, transform.d);
    const Rect swept{middle.x - reachX, middle.y - reachY, middle.width + 2 * reachX,
                     middle.height + 2 * reachY};
    const bool isRound = stroke.cap == Stroke::Cap::round && stroke.join == Stroke::Join::round;
    const bool isHuge = !cairo::canDraw(swept) || !cairo::canDraw(path.bounds());
    // The swept box fits round caps and joins, but square caps and mitred corners can reach beyond
    // it. Coordinates too large for Cairo settle for it all the same.
    if (isRound || isHuge) return swept;

    // Corners and ends take the whole outline of the stroke, which is much more work.
    const cairo::Context context = cairo::scratchContext();
    cairo::setPath(context.get(), path);
    cairo::setPen(context.get(), stroke);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_stroke_extents(context.get(), &left, &top, &right, &bottom);
    // The scratch context has no transform, so the extents are in the path's own coordinates.
    return transform.apply(Rect{left, top, right - left, bottom - top});
}

bool encloses(const Area& area, Point point) {
    const cairo::Context context = cairo::scratchContext();
    cairo::setArea(context.get(), area);
    // Cairo ignores the surface's size here, so a context without pixels will do.
    return cairo_in_fill(context.get(), point.x, point.y) != 0;
}

bool covers(const Path& path, const Stroke& stroke, Point point) {
    const cairo::Context context = cairo::scratchContext();
    cairo::setPath(context.get(), path);
    cairo::setPen(context.get(), stroke);
    return cairo_in_stroke(context.get(), point.x, point.y) != 0;
}

}  // namespace

void Figure::measure() {
    bounds = fill ? shape.path.bounds(transform) : Rect{};
    // A single segment has no line to stroke.
    if (stroke && shape.path.segments().size() > 1) {
        bounds = bounds.united(strokeBounds(shape.path, *stroke, transform));
    }
    for (const Figure& part : parts) bounds = bounds.united(part.bounds);
    if (clip) bounds = bounds.intersected(clip->path.bounds());
}

bool Figure::contains(Point point) const {
    if (!bounds.contains(point) || !transform.isInvertible()) return false;
    if (clip && !encloses(*clip, point)) return false;
    // The shape is tested in its own coordinates, which takes an invertible transform.
    const Point local = transform.inverted().apply(point);
    return (fill && encloses(shape, local)) || (stroke && covers(shape.path, *stroke, local)) ||
           std::any_of(parts.begin(), parts.end(), [&](const Figure& part) { return part.contains(point); });
}

}  // namespace platform::classic
