#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle; y points down.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// The smallest rectangle around both. An empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix rotation(double radians);

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    /// Meaningful only when `isInvertible()`.
    Matrix inverted() const;
    bool isInvertible() const;

    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the transformed corners.
    Rect apply(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
