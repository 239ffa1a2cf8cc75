#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/classic/Graphics.h"
#include "platform/classic/Path.h"

namespace platform::classic {

/// Colours along the line from `start` to `end` or, given a radius, from the focus `start` out to the
/// circle around `end`.
struct Gradient {
    enum class Spread : std::uint8_t { pad, repeat, reflect };

    Point start;
    Point end;
    std::optional<double> radius;
    std::vector<GradientStop> stops;
    Spread spread = Spread::pad;
    /// From the gradient's coordinates to the path's.
    Matrix transform;
};

/// A colour or a gradient.
struct Brush {
    std::uint32_t color = 0;
    double alpha = 1;
    std::shared_ptr<const Gradient> gradient;
};

struct Stroke {
    enum class Cap : std::uint8_t { butt, round, square };
    enum class Join : std::uint8_t { miter, round, bevel };

    Brush brush;
    double width = 1;
    Cap cap = Cap::round;
    Join join = Join::round;
    double miterLimit = 4;
    std::vector<double> dashes;
    double dashOffset = 0;
    bool isAtLeastOnePixel = false;
};

/// What a path encloses.
struct Area {
    Path path;
    bool isEvenOdd = false;
};

/// A filled and stroked path, or a group of figures that are clipped and faded together. However deep it
/// lies in groups, a figure's clip and bounds are in the coordinates of the whole drawing.
struct Figure {
    Area shape;
    /// From the shape's coordinates to the drawing's.
    Matrix transform;
    std::optional<Brush> fill;
    std::optional<Stroke> stroke;

    std::vector<Figure> parts;
    std::optional<Area> clip;
    double opacity = 1;

    Rect bounds;

    /// Sets `bounds` from the shape, the clip and the bounds of the parts.
    void measure();
    bool contains(Point point) const;
};

}  // namespace platform::classic
