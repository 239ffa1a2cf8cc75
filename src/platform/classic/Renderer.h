#pragma once

#include <cstdint>

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Pixels.h"

namespace platform::classic {

/// An object as it was last rasterised, with its own (0, 0) on the corner of a pixel.
struct DisplayObject::CachedBitmap {
    std::uint64_t stamp = 0;
    Matrix transform;
    PixelRect area;
    Pixels pixels;
};

/// Paints trees of display objects. Every `transform` leads from the object's own coordinates to pixels.
class Renderer {
public:
    /// The object with its glow, but without its own alpha and mask.
    static void paint(Painter& painter, const DisplayObject& object, const Matrix& transform);
    /// The pixels that `paint` may touch.
    static PixelRect reach(const DisplayObject& object, const Matrix& transform);

private:
    static void paintChild(Painter& painter, const DisplayObject& child, const Matrix& parentTransform);
    static bool paintCached(Painter& painter, const DisplayObject& object, const Matrix& transform);
    static void paintWithGlow(Painter& painter, const DisplayObject& object, const Matrix& transform);
    static void paintTree(Painter& painter, const DisplayObject& object, const Matrix& transform);

    using Step = void (*)(Painter&, const DisplayObject&, const Matrix&);
    static Pixels rasterise(Step step, const DisplayObject& object, const Matrix& transform,
                            const PixelRect& area);
};

}  // namespace platform::classic
