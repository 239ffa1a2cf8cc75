#pragma once

#include "platform/classic/Pixels.h"

namespace platform::classic {

/// An upright image of something, with a transparent border, from which it can be painted turned and scaled.
struct Raster {
    /// Blank, and large enough for `bounds` at that scale.
    Raster(const Rect& bounds, double scaleX, double scaleY);

    /// Paints it over an area of `target`. It interpolates, so it should be at most about twice as fine.
    void resample(Pixels& target, const PixelRect& area, const Matrix& toTarget) const;

    Matrix toPixels;
    Pixels pixels;
};

/// The pixels that something within the rectangle may touch: smoothing and thin lines reach a little further.
PixelRect pixelsReached(const Rect& rect);

}  // namespace platform::classic
