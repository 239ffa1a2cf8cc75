/*
 * Answers for a shape's bounds, painting and hit test by asking its drawing.
 */
#include "platform/classic/Shape.h"

namespace platform::classic {

Rect Shape::contentBounds() const {
    return _graphics.bounds();
}

void Shape::paintContent(Painter& painter) const {
    _graphics.paint(painter);
}

bool Shape::contentContains(Point point) const {
    return _graphics.contains(point);
}

}  // namespace platform::classic
