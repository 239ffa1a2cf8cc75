#pragma once

#include <list>
#include <map>
#include <memory>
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
    /// once, twice as fine, and from then on only resampled. `rasters` holds them, the latest first.
    void paintFromRaster(Painter& painter, std::list<Raster>& rasters) const;

private:
    Figure _figure;
    std::optional<Slices> _slices;
    Pixels _picture;
};

/// The rasters that the animated parts of one instance of a symbol are painted from, frame after frame while
/// it is baked. They go with the instance: a drawing that several symbols use is rasterised for each.
class Rasters {
public:
    std::list<Raster>& of(const std::shared_ptr<const Drawing>& drawing);

private:
    // The drawing is held, so that its address cannot stand for another.
    std::map<const Drawing*, std::pair<std::shared_ptr<const Drawing>, std::list<Raster>>> _lists;
};

}  // namespace platform::classic
