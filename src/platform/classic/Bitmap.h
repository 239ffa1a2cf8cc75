#pragma once

#include <utility>

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Pixels.h"

namespace platform::classic {

/// Shows an image, one unit a pixel, with its top left corner at (0, 0). It is smoothed when scaled.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Pixels pixels = {}) : _pixels(std::move(pixels)) {}

    const Pixels& pixels() const { return _pixels; }
    void setPixels(Pixels pixels);

protected:
    Rect contentBounds() const override;
    void paintContent(Painter& painter) const override;

private:
    Pixels _pixels;
};

}  // namespace platform::classic
