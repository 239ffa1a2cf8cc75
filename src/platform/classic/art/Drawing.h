#pragma once

#include <list>
#include <optional>
#include <utility>

#include "platform/classic/Painter.h"
#include "platform/classic/art/Slices.h"

namespace platform::classic {

/// An SVG file, or one element of it, ready to be painted.
class Drawing {
public:
    Drawing(Figure figure, std::optional<Slices> slices) : _figure(std::move(figure)), _slices(slices) {}
    /// A picture that was rasterised elsewhere, stretched over `area`.
    Drawing(Pixels picture, const Rect& area) : _figure{.bounds = area}, _picture(std::move(picture)) {}

    const Figure& figure() const { return _figure; }
    const std::optional<Slices>& slices() const { return _slices; }

    void paint(Painter& painter) const;
    /// For a part of an animation, which is painted again and again at about one size: it is rasterised
    /// once, twice as fine, and from then on only resampled.
    void paintFromRaster(Painter& painter) const;

private:
    Figure _figure;
    std::optional<Slices> _slices;
    Pixels _picture;
    mutable std::list<Raster> _rasters;  // the latest first
};

}  // namespace platform::classic
