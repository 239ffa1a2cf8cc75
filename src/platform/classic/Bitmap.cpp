/*
 * Shows an image as a display object, measured by the image's own rectangle; replacing the image
 * restamps the object as changed.
 */
#include "platform/classic/Bitmap.h"

#include <utility>

#include "platform/classic/Painter.h"

namespace platform::classic {

void Bitmap::setPixels(Pixels pixels) {
    _pixels = std::move(pixels);
    contentChanged();
}

Rect Bitmap::contentBounds() const {
    return _pixels.rect().toRect();
}

void Bitmap::paintContent(Painter& painter) const {
    painter.paintPicture(_pixels);
}

}  // namespace platform::classic
