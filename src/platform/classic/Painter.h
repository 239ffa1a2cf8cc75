#pragma once

#include <functional>

#include "platform/classic/Cairo.h"
#include "platform/classic/Raster.h"

namespace platform::classic {

/// Paints figures and images into a rectangle of an image, through a transform.
class Painter {
public:
    explicit Painter(Pixels& target) : Painter(target, target.rect()) {}
    Painter(Pixels& target, const PixelRect& area);

    /// The pixels that can still be painted.
    const PixelRect& area() const { return _area; }
    const Matrix& transform() const { return _transform; }
    void setTransform(const Matrix& transform) { _transform = transform; }

    /// Whether anything within the rectangle could be seen.
    bool isInView(const Rect& rect) const;

    /// A fast painter shrinks images by interpolation alone, which makes fine detail shimmer.
    bool isFast() const { return _isFast; }
    void setFast(bool isFast) { _isFast = isFast; }

    void paint(const Figure& figure);
    void paint(const Raster& raster);
    void fill(const Rect& rect, const Brush& brush);
    /// An image whose top left corner lies at (0, 0), with sharp edges.
    void paintPicture(const Pixels& picture);
    /// An image pixel for pixel, whatever the transform.
    void paintAt(const Pixels& image, int x, int y, double alpha = 1);

    /// Confines what `paint` paints to the rectangle.
    void clipped(const Rect& rect, const std::function<void()>& paint);

private:
    cairo_t* context();
    void paintShape(const Figure& figure);
    void paintParts(const Figure& figure);

    Pixels& _target;
    PixelRect _area;
    Matrix _transform;
    bool _isFast = false;
    cairo::Context _context;  // made when first needed
};

}  // namespace platform::classic
