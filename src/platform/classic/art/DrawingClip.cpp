/*
 * Shows a drawing behind the clip's other content, and joins the two for bounds and hit tests.
 * With slices and a size it is painted sliced; otherwise from rasters if it has them, or else
 * directly.
 */
#include "platform/classic/art/DrawingClip.h"

#include <optional>

namespace platform::classic {

Rect DrawingClip::contentBounds() const {
    const std::optional<Slices>& slices = _drawing->slices();
    const Rect ink = slices && _size ? slices->bounds(_drawing->figure(), *_size) : _drawing->figure().bounds;
    return ink.united(MovieClip::contentBounds());
}

void DrawingClip::paintContent(Painter& painter) const {
    const std::optional<Slices>& slices = _drawing->slices();
    if (slices && _size) {
        slices->paint(painter, _drawing->figure(), *_size);
    } else if (_rasters) {
        _drawing->paintFromRaster(painter, _rasters->of(_drawing));
    } else {
        _drawing->paint(painter);
    }
    MovieClip::paintContent(painter);
}

bool DrawingClip::contentContains(Point point) const {
    // With a size the whole rectangle counts, including places where the drawing is empty.
    const bool isInDrawing = _size ? _size->centred().contains(point) : _drawing->figure().contains(point);
    return isInDrawing || MovieClip::contentContains(point);
}

}  // namespace platform::classic
