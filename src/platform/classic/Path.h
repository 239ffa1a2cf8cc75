#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Geometry.h"

namespace platform::classic {

/// Outlines made of straight lines and cubic curves.
class Path {
public:
    enum class Verb : std::uint8_t { move, line, curve, close };

    struct Segment {
        Verb verb;
        Point end;
        Point control1;
        Point control2;
    };

    const std::vector<Segment>& segments() const { return _segments; }
    bool isEmpty() const { return _segments.empty(); }
    /// Where the last segment ended.
    Point pen() const { return _segments.empty() ? Point{} : _segments.back().end; }

    void moveTo(Point point);
    void lineTo(Point point);
    void quadraticTo(Point control, Point end);
    void cubicTo(Point control1, Point control2, Point end);
    void close();

    void addRect(const Rect& rect, double radiusX = 0, double radiusY = 0);
    /// Clockwise from its rightmost point, where dashes begin.
    void addEllipse(const Rect& box);
    void addPath(const Path& other, const Matrix& transform);

    /// The tight rectangle around the transformed outlines; one side may be 0.
    Rect bounds(const Matrix& transform = {}) const;

private:
    std::vector<Segment> _segments;
    Point _start;
};

}  // namespace platform::classic
