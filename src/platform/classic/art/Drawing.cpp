/*
 * Paints a drawing from its vector figure or its stretched picture, directly or by way of a cached
 * raster. Rasters holds one list for each drawing, the last used first. paintFromRaster() looks
 * there for a matching scale and paints into a new raster when it finds none.
 */
#include "platform/classic/art/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::classic {
namespace {

constexpr std::size_t kMaxRasters = 4;
constexpr double kMaxRasterSide = 1024;

// About twice the scale, in steps of half an octave so that squashing and stretching keep to one raster.
double rasterScale(double scale) {
    // Scales of 1 and 1.1 both give 2, while 1.2 gives about 2.83.
    return std::exp2(std::round(2 * std::log2(2 * scale)) / 2);
}

}  // namespace

void Drawing::paint(Painter& painter) const {
    if (_picture.rect().isEmpty()) return painter.paint(_figure);
    // A copy, because the painter's own transform is replaced below and must be put back.
    const Matrix transform = painter.transform();
    const auto [x, y, width, height] = _figure.bounds;
    painter.setTransform(
        Matrix{width / _picture.width(), 0, 0, height / _picture.height(), x, y}.then(transform));
    painter.paintPicture(_picture);
    painter.setTransform(transform);
}

void Drawing::paintFromRaster(Painter& painter, std::list<Raster>& rasters) const {
    if (!painter.isInView(_figure.bounds)) return;
    const Matrix& transform = painter.transform();
    const double scaleX = rasterScale(std::hypot(transform.a, transform.b));
    const double scaleY = rasterScale(std::hypot(transform.c, transform.d));
    // At a scale of 1, a side of 600 would need 1200 pixels, so such a drawing is painted
    // directly.
    if (std::max(_figure.bounds.width * scaleX, _figure.bounds.height * scaleY) > kMaxRasterSide) {
        return paint(painter);
    }

    const auto fits = [&](const Raster& raster) {
        // Exact comparison can match because rasterScale() yields only fixed steps.
        return raster.toPixels.a == scaleX && raster.toPixels.d == scaleY;
    };
    if (const auto found = std::find_if(rasters.begin(), rasters.end(), fits); found != rasters.end()) {
        rasters.splice(rasters.begin(), rasters, found);
    } else {
        // The list is in order of use, so the last raster is the one unused for longest.
        if (rasters.size() == kMaxRasters) rasters.pop_back();
        Raster& raster = rasters.emplace_front(_figure.bounds, scaleX, scaleY);
        Painter rasterPainter(raster.pixels);
        rasterPainter.setTransform(raster.toPixels);
        paint(rasterPainter);
    }
    painter.paint(rasters.front());
}

std::list<Raster>& Rasters::of(const std::shared_ptr<const Drawing>& drawing) {
    auto& [held, rasters] = _lists[drawing.get()];
    held = drawing;
    return rasters;
}

}  // namespace platform::classic
