#include "platform/classic/art/Slices.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/classic/Painter.h"
#include "platform/runtime/Parallel.h"
#include "platform/runtime/Text.h"

namespace platform::classic {
namespace {

// The share of a tile below which it is cut short instead of squeezed. A cut column shows in the fringe
// along a drawing's top, whereas a cut row ends in the shade at its foot.
constexpr double kShortestColumn = 1.0 / 3;
constexpr double kShortestRow = 3.0 / 4;
constexpr double kMaxSidePixels = 8192;
constexpr double kMaxAreaPixels = 4096 * 4096;
constexpr int kMaxTiles = 256;
// A drawing that is turned is laid out upright, this much finer, and then resampled.
constexpr double kTurnedFineness = 1.5;

/// A column or a row of the layout, on whole pixels: pieces that meet inside a pixel would show a seam.
struct Strip {
    enum class Kind : std::uint8_t { head, tile, tail };

    Kind kind;
    int begin;
    int length;
    // From the drawing to the strip's own pixels.
    double scale;
    double shift;

    /// Strips with the same key show the same.
    std::pair<Kind, int> key() const { return {kind, length}; }
};

/// One axis of a drawing laid out at a length.
class Axis {
public:
    Axis(const Slices::Cuts& cuts, double inkBegin, double inkEnd, double length, double shortestTile)
        : _cuts(cuts), _shortestTile(shortestTile) {
        const double head = cuts.tileBegin - cuts.boxBegin;
        const double tail = cuts.boxEnd - cuts.tileEnd;
        _squeeze = length < head + tail ? length / (head + tail) : 1;
        _middleBegin = -length / 2 + head * _squeeze;
        _middleEnd = length / 2 - tail * _squeeze;
        _begin = _middleBegin - std::max(cuts.tileBegin - inkBegin, head) * _squeeze;
        _end = _middleEnd + std::max(inkEnd - cuts.tileEnd, tail) * _squeeze;
    }

    double begin() const { return _begin; }
    double length() const { return _end - _begin; }

    std::vector<Strip> strips(double scale, double origin) const {
        const auto pixelAt = [&](double place) { return toInt32(std::round(origin + place * scale)); };
        const double cornerScale = scale * _squeeze;
        const int first = pixelAt(_begin) - 2;
        const int middleBegin = pixelAt(_middleBegin);
        std::vector<Strip> strips{{Strip::Kind::head, first, middleBegin - first, cornerScale,
                                   middleBegin - first - _cuts.tileBegin * cornerScale}};

        const double middle = _middleEnd - _middleBegin;
        const double tile = _cuts.tileEnd - _cuts.tileBegin;
        const double shown = middle < tile * _shortestTile ? middle : tile;
        const int count = std::clamp(toInt32(std::round(middle / tile)), 1, kMaxTiles);
        int next = middleBegin;
        for (int index = 1; index <= count; ++index) {
            const int length = pixelAt(_middleBegin + middle * index / count) - next;
            if (length <= 0 || shown <= 0) continue;
            strips.push_back(
                {Strip::Kind::tile, next, length, length / shown, -_cuts.tileBegin * length / shown});
            next += length;
        }
        strips.push_back(
            {Strip::Kind::tail, next, pixelAt(_end) + 2 - next, cornerScale, -_cuts.tileEnd * cornerScale});
        return strips;
    }

private:
    Slices::Cuts _cuts;
    double _shortestTile;
    double _squeeze;
    double _begin;
    double _middleBegin;
    double _middleEnd;
    double _end;
};

Axis acrossOf(const Slices& slices, const Figure& drawing, Extent size) {
    return {slices.across, drawing.bounds.x, drawing.bounds.right(), size.width, kShortestColumn};
}

Axis downOf(const Slices& slices, const Figure& drawing, Extent size) {
    return {slices.down, drawing.bounds.y, drawing.bounds.bottom(), size.height, kShortestRow};
}

// Tiles differ by a pixel at most, so however many there are, no more than sixteen cells are rasterised.
// They share only the drawing, which painting reads and never changes, so each may have a thread.
void paintCells(Painter& painter, const Figure& drawing, const std::vector<Strip>& columns,
                const std::vector<Strip>& rows) {
    using Key = decltype(Strip().key());
    struct Cell {
        Matrix transform;
        Pixels pixels;
    };
    std::map<std::pair<Key, Key>, Cell> cells;
    std::vector<Cell*> unpainted;
    std::vector<std::pair<PixelRect, const Pixels*>> placed;
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            const PixelRect area{column.begin, row.begin, column.length, row.length};
            if (area.intersected(painter.area()).isEmpty()) continue;
            const auto [cell, isNew] = cells.try_emplace({column.key(), row.key()});
            if (isNew) {
                cell->second = {{column.scale, 0, 0, row.scale, column.shift, row.shift},
                                Pixels(area.width, area.height)};
                unpainted.push_back(&cell->second);
            }
            placed.emplace_back(area, &cell->second.pixels);
        }
    }
    forEachInParallel(unpainted.size(), [&](std::size_t index) {
        Painter cellPainter(unpainted[index]->pixels);
        cellPainter.setTransform(unpainted[index]->transform);
        cellPainter.paint(drawing);
    });
    for (const auto& [area, pixels] : placed) painter.paintAt(*pixels, area.x, area.y);
}

/// The share of its size at which an image is small enough to be made; 1 if it is already.
double affordableShare(double width, double height) {
    return std::min(
        {1.0, kMaxSidePixels / width, kMaxSidePixels / height, std::sqrt(kMaxAreaPixels / (width * height))});
}

}  // namespace

Rect Slices::bounds(const Figure& drawing, Extent size) const {
    const Axis x = acrossOf(*this, drawing, size);
    const Axis y = downOf(*this, drawing, size);
    return {x.begin(), y.begin(), x.length(), y.length()};
}

void Slices::paint(Painter& painter, const Figure& drawing, Extent size) const {
    const Matrix transform = painter.transform();
    const Rect ink = bounds(drawing, size);
    if (!painter.isInView(ink)) return;
    const auto paintUpright = [&](Painter& onto, const Matrix& upright) {
        paintCells(onto, drawing, acrossOf(*this, drawing, size).strips(upright.a, upright.tx),
                   downOf(*this, drawing, size).strips(upright.d, upright.ty));
    };
    const bool isUpright = transform.b == 0 && transform.c == 0 && transform.a > 0 && transform.d > 0;
    if (isUpright && affordableShare(ink.width * transform.a, ink.height * transform.d) == 1) {
        return paintUpright(painter, transform);
    }

    const double scaleX = std::hypot(transform.a, transform.b) * kTurnedFineness;
    const double scaleY = std::hypot(transform.c, transform.d) * kTurnedFineness;
    const double share = affordableShare(ink.width * scaleX, ink.height * scaleY);
    Raster raster(ink, scaleX * share, scaleY * share);
    Painter rasterPainter(raster.pixels);
    paintUpright(rasterPainter, raster.toPixels);
    painter.paint(raster);
}

}  // namespace platform::classic
