#pragma once

#include <memory>

#include <cairo.h>

#include "platform/classic/Figure.h"
#include "platform/classic/Pixels.h"

/// Our own geometry and images, as Cairo takes them.
namespace platform::classic::cairo {

struct Release {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using Context = std::unique_ptr<cairo_t, Release>;
using Surface = std::unique_ptr<cairo_surface_t, Release>;
using Pattern = std::unique_ptr<cairo_pattern_t, Release>;

/// Shares the image's memory.
Surface surfaceOver(const Pixels& pixels);
/// For measuring; it has no pixels.
Context scratchContext();

/// Whether the rectangle lies well within the range of Cairo's fixed-point coordinates.
bool canDraw(const Rect& rect);

cairo_matrix_t toMatrix(const Matrix& matrix);
void setTransform(cairo_t* context, const Matrix& transform);
void setPath(cairo_t* context, const Path& path);
void setArea(cairo_t* context, const Area& area);
void setBrush(cairo_t* context, const Brush& brush);
/// All of a stroke but its brush.
void setPen(cairo_t* context, const Stroke& stroke);

}  // namespace platform::classic::cairo
