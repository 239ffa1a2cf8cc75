/*
 * Draws figures and images into the target through cairo, skipping what lies outside the area.
 * `paint` sends a figure without parts to `paintShape` and a group to `paintParts`, which calls
 * `paint` again for each part. Drawing methods set the matrix they need themselves, so none may
 * count on the one left behind. `_area` follows the clip of `clipped` in whole pixels, for quick
 * tests and for rasters.
 */
#include "platform/classic/Painter.h"

#include <cmath>

namespace platform::classic {
namespace {

// Works in target pixels and leaves the identity matrix behind. Cairo intersects a new clip with
// the present one, so this can only narrow it until a restore.
void clipTo(cairo_t* context, const PixelRect& area) {
    cairo_identity_matrix(context);
    cairo_new_path(context);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    cairo_clip(context);
}

// The image may be freed before the context is.
void letGoOfImage(cairo_t* context) {
    cairo_set_source_rgb(context, 0, 0, 0);
}

}  // namespace

Painter::Painter(Pixels& target, const PixelRect& area)
    : _target(target), _area(area.intersected(target.rect())) {}

void Painter::paint(const Figure& figure) {
    if (!isInView(figure.bounds)) return;
    if (figure.parts.empty()) {
        paintShape(figure);
    } else {
        paintParts(figure);
    }
}

void Painter::paint(const Raster& raster) {
    // The raster gets the area and not the context, so within `clipped` only the whole-pixel area
    // confines it.
    raster.resample(_target, _area, _transform);
}

void Painter::fill(const Rect& rect, const Brush& brush) {
    // The bounds are given by hand, since `paint` judges by them whether the figure is in view and
    // doesn't measure.
    Figure figure{.fill = brush, .bounds = rect};
    figure.shape.path.addRect(rect);
    paint(figure);
}

void Painter::paintPicture(const Pixels& picture) {
    const Rect covered = _transform.apply(picture.rect().toRect());
    const bool isSpeck = covered.width < 0.5 || covered.height < 0.5;
    if (isSpeck || !cairo::canDraw(covered) || !isInView(picture.rect().toRect())) return;
    cairo_t* const cr = context();
    cairo::setTransform(cr, _transform);
    cairo_set_source_surface(cr, cairo::surfaceOver(picture).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), _isFast ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    // Samples just outside the picture repeat its border pixels; otherwise a scaled picture's
    // edges would fade into transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, picture.width(), picture.height());
    cairo_fill(cr);
    letGoOfImage(cr);
}

void Painter::paintAt(const Pixels& image, int x, int y, double alpha) {
    if (PixelRect{x, y, image.width(), image.height()}.intersected(_area).isEmpty()) return;
    cairo_identity_matrix(context());
    cairo_set_source_surface(context(), cairo::surfaceOver(image).get(), x, y);
    cairo_paint_with_alpha(context(), alpha);
    letGoOfImage(context());
}

void Painter::clipped(const Rect& rect, const std::function<void()>& paint) {
    if (!isInView(rect)) return;
    const PixelRect outer = _area;
    // This makes the context, if need be, while `_area` is still the outer one. Made after the
    // narrowing below, it would keep the narrow clip for good.
    cairo_save(context());
    cairo::setTransform(context(), _transform);
    cairo_rectangle(context(), rect.x, rect.y, rect.width, rect.height);
    cairo_clip(context());
    _area = _area.intersected(PixelRect::around(_transform.apply(rect)));
    paint();
    _area = outer;
    cairo_restore(context());
}

cairo_t* Painter::context() {
    if (!_context) {
        _context.reset(cairo_create(cairo::surfaceOver(_target).get()));
        clipTo(_context.get(), _area);
    }
    return _context.get();
}

// A transform that cannot be inverted would put the context out of use for good.
bool Painter::isInView(const Rect& rect) const {
    return _transform.isInvertible() && !pixelsReached(_transform.apply(rect)).intersected(_area).isEmpty();
}

void Painter::paintShape(const Figure& figure) {
    const Matrix transform = figure.transform.then(_transform);
    // The figure's bounds are already in the drawing's coordinates, so they go through
    // `_transform` alone, without the figure's own transform.
    if (!transform.isInvertible() || !cairo::canDraw(_transform.apply(figure.bounds))) return;
    cairo_t* const cr = context();
    cairo::setTransform(cr, transform);
    if (figure.fill) {
        cairo::setArea(cr, figure.shape);
        cairo::setBrush(cr, *figure.fill);
        cairo_fill(cr);
    }
    if (!figure.stroke) return;

    cairo::setPen(cr, *figure.stroke);
    const double pixel = 1 / std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    if (figure.stroke->isAtLeastOnePixel && figure.stroke->width <= pixel) {
        // Half a pixel on, a line between whole coordinates fills one row of pixels instead of greying two.
        cairo::setTransform(cr, transform.then(Matrix::translation(0.5, 0.5)));
        cairo_set_line_width(cr, pixel);
    }
    // Cairo transforms points as they are added, so the path must follow the half-pixel shift.
    cairo::setPath(cr, figure.shape.path);
    cairo::setBrush(cr, figure.stroke->brush);
    cairo_stroke(cr);
}

void Painter::paintParts(const Figure& figure) {
    cairo_t* const cr = context();
    cairo_save(cr);
    if (figure.clip && cairo::canDraw(_transform.apply(figure.clip->path.bounds()))) {
        cairo::setTransform(cr, _transform);
        cairo::setArea(cr, *figure.clip);
        cairo_clip(cr);
    }
    if (figure.opacity < 1) {
        // The clip keeps the group's temporary surface down to the pixels that it can reach.
        clipTo(cr, pixelsReached(_transform.apply(figure.bounds)).intersected(_area));
        cairo_push_group(cr);
    }
    for (const Figure& part : figure.parts) paint(part);
    if (figure.opacity < 1) {
        cairo_pop_group_to_source(cr);
        // Fading the finished group keeps its parts from showing through each other: where two
        // opaque parts overlap at 0.5, the result covers 0.5 and not 0.75.
        cairo_paint_with_alpha(cr, figure.opacity);
    }
    cairo_restore(cr);
}

}  // namespace platform::classic
