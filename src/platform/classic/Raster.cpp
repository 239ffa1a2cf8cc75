#include "platform/classic/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/runtime/Text.h"

namespace platform::classic {
namespace {

constexpr int kFringePixels = 2;

// A colour with each channel in 16 bits of its own, so that one multiplication serves all four.
using Wide = std::uint64_t;
constexpr Wide kLanes = 0x00FF00FF00FF00FF;
constexpr Wide kHalves = 0x0080008000800080;

Wide widened(std::uint32_t color) {
    return (color | Wide{color} << 24) & kLanes;
}

std::uint32_t narrowed(Wide color) {
    return static_cast<std::uint32_t>(color | color >> 24);
}

Wide mixed(Wide from, Wide to, std::uint32_t share) {
    return (from * (256 - share) + to * share + kHalves) >> 8 & kLanes;
}

std::uint32_t over(std::uint32_t above, std::uint32_t below) {
    const std::uint32_t alpha = above >> 24;
    if (alpha == 0xFF) return above;
    const Wide product = widened(below) * (0xFF - alpha) + kHalves;
    return above + narrowed((product + (product >> 8 & kLanes)) >> 8 & kLanes);
}

// Places in the raster have 16 binary places.
std::int64_t toFixed(double value) {
    return std::llround(value * 65536);
}

/// Pixels of a row, counted from its first; the last is included.
struct Stretch {
    double first;
    double last;

    /// Keeps those for which `start + step * pixel` lies between two of `size` pixels.
    void keepInside(double start, double step, int size) {
        const double low = 0.5;
        const double high = size - 1.5;
        if (step == 0) {
            if (start < low || start > high) last = -1;
            return;
        }
        const auto [enter, leave] = std::minmax({(low - start) / step, (high - start) / step});
        first = std::max(first, std::ceil(enter));
        last = std::min(last, std::floor(leave));
    }
};

}  // namespace

PixelRect pixelsReached(const Rect& rect) {
    if (rect.isEmpty()) return {};
    return PixelRect::around({rect.x - kFringePixels, rect.y - kFringePixels, rect.width + 2 * kFringePixels,
                              rect.height + 2 * kFringePixels});
}

Raster::Raster(const Rect& bounds, double scaleX, double scaleY) {
    const Matrix scaling = Matrix::scaling(scaleX, scaleY);
    const PixelRect area = pixelsReached(scaling.apply(bounds));
    toPixels = scaling.then(Matrix::translation(-area.x, -area.y));
    pixels = Pixels(area.width, area.height);
}

// Most of the bake's time is spent here. Cartoon art is mostly blank or flat, and there nothing is mixed,
// which makes this several times faster than Cairo's general way.
void Raster::resample(Pixels& target, const PixelRect& area, const Matrix& toTarget) const {
    if (!toTarget.isInvertible() || !toPixels.isInvertible()) return;
    const Matrix fromTarget = toTarget.inverted().then(toPixels);
    const bool isSpeck = !(std::abs(fromTarget.a) + std::abs(fromTarget.b) < Pixels::kMaxSide);
    if (isSpeck || !fromTarget.isInvertible()) return;
    const PixelRect covered =
        PixelRect::around(fromTarget.inverted().apply(pixels.rect().toRect())).intersected(area);
    const std::int64_t stepX = toFixed(fromTarget.a);
    const std::int64_t stepY = toFixed(fromTarget.b);
    const std::uint32_t* const source = pixels.data().data();
    const int pitch = pixels.width();

    for (int row = covered.y; row < covered.bottom(); ++row) {
        // Whole numbers in the raster are the centres of its pixels.
        const Point centre = fromTarget.apply(Point{covered.x + 0.5, row + 0.5});
        const Point start{centre.x - 0.5, centre.y - 0.5};
        Stretch stretch{0, covered.width - 1.0};
        stretch.keepInside(start.x, fromTarget.a, pixels.width());
        stretch.keepInside(start.y, fromTarget.b, pixels.height());
        if (!(stretch.first <= stretch.last)) continue;

        std::int64_t x = toFixed(start.x + fromTarget.a * stretch.first);
        std::int64_t y = toFixed(start.y + fromTarget.b * stretch.first);
        std::uint32_t* const line = &target.data()[row * target.width() + covered.x];
        for (int column = toInt32(stretch.first), last = toInt32(stretch.last); column <= last;
             ++column, x += stepX, y += stepY) {
            const std::uint32_t* const upper = source + (y >> 16) * pitch + (x >> 16);
            const std::uint32_t* const lower = upper + pitch;
            std::uint32_t color = upper[0];
            if (((color ^ upper[1]) | (color ^ lower[0]) | (color ^ lower[1])) != 0) {
                const std::uint32_t across = x >> 8 & 0xFF;
                color = narrowed(mixed(mixed(widened(color), widened(upper[1]), across),
                                       mixed(widened(lower[0]), widened(lower[1]), across), y >> 8 & 0xFF));
            }
            if (color != 0) line[column] = over(color, line[column]);
        }
    }
}

}  // namespace platform::classic
