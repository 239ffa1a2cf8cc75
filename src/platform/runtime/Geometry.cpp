/*
 * Combines rectangles and builds, chains and inverts affine matrices. A matrix takes x to a * x +
 * c * y + tx and y to b * x + d * y + ty, and the formulas here all rely on that layout.
 */
#include "platform/runtime/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, so its position does not stretch the result.
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Spans 0 to 10 and 20 to 30 give a left of 20 and a width of -10. An empty result loses its
    // position too.
    return shared.isEmpty() ? Rect{} : shared;
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // This matrix acts first, so its offset passes through `next`: moving by 5 and then doubling
    // gives an offset of 10.
    const Point origin = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    // Nothing here checks for a zero determinant, so callers need `isInvertible` first.
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

bool Matrix::isInvertible() const {
    // `isnormal` turns down zero, subnormal, infinite and NaN determinants alike.
    return std::isnormal(a * d - b * c) && std::isfinite(tx) && std::isfinite(ty);
}

Rect Matrix::apply(const Rect& rect) const {
    // Each side of the rectangle adds its own extent along each axis, whichever way it points.
    const Point corner = apply(Point{rect.x, rect.y});
    // A quarter turn of a 4 by 2 rectangle at the origin gives across (0, 4) and down (-2, 0), so
    // the bounds start at (-2, 0) and measure 2 by 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

}  // namespace platform
