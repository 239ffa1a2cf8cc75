/*
 * Translates geometry, brushes and strokes into Cairo calls, and wraps images as Cairo surfaces
 * without copying them. The setters leave their state in the given context until it is set again,
 * so a caller prepares the transform, path and brush or pen before it draws or measures.
 */
#include "platform/classic/Cairo.h"

#include <array>
#include <cstdint>

namespace platform::classic::cairo {
namespace {

// 524288, exclusive on every side.
constexpr double kMaxCoordinate = 1 << 19;

// In the order of our own enumerators.
constexpr std::array kCaps{CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
constexpr std::array kJoins{CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};
constexpr std::array kSpreads{CAIRO_EXTEND_PAD, CAIRO_EXTEND_REPEAT, CAIRO_EXTEND_REFLECT};

double channel(std::uint32_t color, int shift) {
    // For 0xFF8000, shifts 16, 8 and 0 give red 1, green about 0.5 and blue 0.
    return (color >> shift & 0xFF) / 255.0;
}

Pattern toPattern(const Gradient& gradient, double alpha) {
    const auto [x0, y0] = gradient.start;
    const auto [x1, y1] = gradient.end;
    // A radial gradient grows from a point at `start` to a circle of the given radius around
    // `end`.
    Pattern pattern(gradient.radius ? cairo_pattern_create_radial(x0, y0, 0, x1, y1, *gradient.radius)
                                    : cairo_pattern_create_linear(x0, y0, x1, y1));
    for (const GradientStop& stop : gradient.stops) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, channel(stop.color, 16),
                                          channel(stop.color, 8), channel(stop.color, 0), stop.alpha * alpha);
    }
    // Cairo's pattern matrix leads from the drawing's coordinates to the gradient's, hence the
    // inverse.
    const cairo_matrix_t fromPath = toMatrix(gradient.transform.inverted());
    cairo_pattern_set_matrix(pattern.get(), &fromPath);
    cairo_pattern_set_extend(pattern.get(), kSpreads.at(static_cast<std::size_t>(gradient.spread)));
    return pattern;
}

}  // namespace

Surface surfaceOver(const Pixels& pixels) {
    // Cairo has no read-only surfaces; one that is used as a source is not written to.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data().data()));
    // The surface does not own the memory, so the image must outlive it and keep its buffer. Rows
    // are packed, at 4 bytes a pixel.
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, pixels.width(),
                                                       pixels.height(), pixels.width() * 4));
}

Context scratchContext() {
    // The context takes its own reference to the surface, so the temporary one may go.
    return Context(cairo_create(surfaceOver(Pixels()).get()));
}

bool canDraw(const Rect& rect) {
    // A NaN fails these comparisons, so such a rectangle counts as one that cannot be drawn.
    return rect.x > -kMaxCoordinate && rect.y > -kMaxCoordinate && rect.right() < kMaxCoordinate &&
           rect.bottom() < kMaxCoordinate;
}

cairo_matrix_t toMatrix(const Matrix& matrix) {
    // Cairo's fields come in the same order: x becomes a * x + c * y + tx, and y becomes b * x + d
    // * y + ty.
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

void setTransform(cairo_t* context, const Matrix& transform) {
    const cairo_matrix_t matrix = toMatrix(transform);
    cairo_set_matrix(context, &matrix);
}

void setPath(cairo_t* context, const Path& path) {
    // Cairo would otherwise append to the path before. It transforms points as they are added, so
    // a transform meant for the path has to be set earlier.
    cairo_new_path(context);
    for (const auto& [verb, end, first, second] : path.segments()) {
        switch (verb) {
            case Path::Verb::move: cairo_move_to(context, end.x, end.y); break;
            case Path::Verb::line: cairo_line_to(context, end.x, end.y); break;
            case Path::Verb::close: cairo_close_path(context); break;
            case Path::Verb::curve:
                cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
                break;
        }
    }
}

void setArea(cairo_t* context, const Area& area) {
    setPath(context, area.path);
    cairo_set_fill_rule(context, area.isEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void setBrush(cairo_t* context, const Brush& brush) {
    if (brush.gradient) {
        // Cairo keeps its own reference to the pattern, which lets the temporary one end here.
        cairo_set_source(context, toPattern(*brush.gradient, brush.alpha).get());
    } else {
        cairo_set_source_rgba(context, channel(brush.color, 16), channel(brush.color, 8),
                              channel(brush.color, 0), brush.alpha);
    }
}

void setPen(cairo_t* context, const Stroke& stroke) {
    cairo_set_line_width(context, stroke.width);
    cairo_set_line_cap(context, kCaps.at(static_cast<std::size_t>(stroke.cap)));
    cairo_set_line_join(context, kJoins.at(static_cast<std::size_t>(stroke.join)));
    cairo_set_miter_limit(context, stroke.miterLimit);
    // An empty list turns dashing off, so no dashes linger from an earlier stroke.
    cairo_set_dash(context, stroke.dashes.data(), static_cast<int>(stroke.dashes.size()), stroke.dashOffset);
}

}  // namespace platform::classic::cairo
