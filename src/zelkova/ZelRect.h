#pragma once

#include "zelkova/ZelPoint.h"

namespace zelkova {

/// An upright rectangle. Its tests are strict: what only touches an edge does not intersect it.
class ZelRect {
public:
    ZelRect(double x = 0, double y = 0, double width = 0, double height = 0)
        : x(x), y(y), width(width), height(height) {}

    double top() const { return y; }
    double bottom() const { return y + height; }
    double left() const { return x; }
    double right() const { return x + width; }

    void set(double newX = 0, double newY = 0, double newWidth = 0, double newHeight = 0) {
        *this = ZelRect(newX, newY, newWidth, newHeight);
    }
    ZelRect copy() const { return *this; }
    ZelRect& copy(ZelRect& into) const { return into = *this; }
    ZelRect& copyFrom(const ZelRect& rect) { return *this = rect; }

    bool intersectsPoint(const ZelPoint& point) const { return intersects(point.x, point.y); }
    bool intersectsRect(const ZelRect& rect) const {
        return rect.right() > left() && rect.left() < right() && rect.bottom() > top() &&
               rect.top() < bottom();
    }
    /// Without a size, the test of a point.
    bool intersects(double otherX, double otherY, double otherWidth = 0, double otherHeight = 0) const {
        return intersectsRect({otherX, otherY, otherWidth, otherHeight});
    }

    double x;
    double y;
    double width;
    double height;
};

}  // namespace zelkova
