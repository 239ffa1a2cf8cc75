/*
 * Paints a display object and its descendants, back to front, by recursion. An object comes from
 * its cached bitmap if it has a usable one, else it is painted with its glow, then its content,
 * then its children, each of which starts over at `paint`. Fading, masking, glowing and caching
 * need a finished picture, so these cases rasterise into a layer of their own and paint that.
 * `reach` limits the size of such layers.
 */
#include "platform/classic/Renderer.h"

#include <cmath>

#include "platform/classic/Effects.h"
#include "platform/classic/Painter.h"
#include "platform/runtime/Text.h"

namespace platform::classic {
namespace {

constexpr int kMaxCachedSide = 4096;

// An empty area stays empty; the margin alone would otherwise give it a size.
PixelRect grown(const PixelRect& area, int margin) {
    if (area.isEmpty()) return {};
    return PixelRect::around({area.toRect().x - margin, area.toRect().y - margin, area.width + 2.0 * margin,
                              area.height + 2.0 * margin});
}

}  // namespace

void Renderer::paint(Painter& painter, const DisplayObject& object, const Matrix& transform) {
    if (object._cachedBitmap && paintCached(painter, object, transform)) return;
    paintWithGlow(painter, object, transform);
}

// Masks and alpha are not considered, so the result may be larger than what is finally seen. The
// glow's margin is added last because the glow surrounds the children too.
PixelRect Renderer::reach(const DisplayObject& object, const Matrix& transform) {
    PixelRect area = pixelsReached(transform.apply(object.contentBounds()));
    for (const auto& child : object.children()) {
        if (child->isShown()) area = area.united(reach(*child, child->matrix().then(transform)));
    }
    return object._glow ? grown(area, glowMargin(*object._glow)) : area;
}

void Renderer::paintChild(Painter& painter, const DisplayObject& child, const Matrix& parentTransform) {
    if (!child.isShown() || child._alpha <= 0) return;
    const Matrix transform = child.matrix().then(parentTransform);
    if (child._alpha >= 1 && !child._mask) return paint(painter, child, transform);

    // The child fades as a whole: its parts do not begin to show through each other.
    PixelRect area = reach(child, transform).intersected(painter.area());
    // The mask is placed in the parent's coordinates, not in the child's.
    const Matrix maskTransform = child._mask ? child._mask->matrix().then(parentTransform) : Matrix{};
    if (child._mask) area = area.intersected(reach(*child._mask, maskTransform));
    if (area.isEmpty()) return;

    // Layer and mask are rasterised over the same area, so that their pixels correspond one to
    // one.
    Pixels layer = rasterise(paint, child, transform, area);
    if (child._mask) applyMask(layer, rasterise(paint, *child._mask, maskTransform, area));
    painter.paintAt(layer, area.x, area.y, child._alpha);
}

bool Renderer::paintCached(Painter& painter, const DisplayObject& object, const Matrix& transform) {
    DisplayObject::CachedBitmap& cache = *object._cachedBitmap;
    const Matrix unmoved{transform.a, transform.b, transform.c, transform.d};
    // The position is left out of the comparison: an object that merely moves keeps its bitmap,
    // while turning or scaling it, or a new tree stamp, makes a new one.
    if (cache.stamp != object._treeStamp || cache.transform != unmoved) {
        const PixelRect area = reach(object, unmoved);
        // Too large to keep: the caller then paints directly, and the old cache stays as it was.
        if (area.width > kMaxCachedSide || area.height > kMaxCachedSide) return false;
        // The step is `paintWithGlow` because `paint` would come straight back here. The area is
        // not clipped to the painter's, since the bitmap may later be shown elsewhere.
        cache = {object._treeStamp, unmoved, area, rasterise(paintWithGlow, object, unmoved, area)};
    }
    // Whole pixels only, so the bitmap need not be resampled: area.x = -3 and tx = 10.6 give 8.
    painter.paintAt(cache.pixels, toInt32(cache.area.x + std::round(transform.tx)),
                    toInt32(cache.area.y + std::round(transform.ty)));
    return true;
}

void Renderer::paintWithGlow(Painter& painter, const DisplayObject& object, const Matrix& transform) {
    if (!object._glow) return paintTree(painter, object, transform);

    // What lies just outside the painter's area still glows into it.
    const PixelRect area =
        reach(object, transform).intersected(grown(painter.area(), glowMargin(*object._glow)));
    const Pixels layer = rasterise(paintTree, object, transform, area);
    // The glow goes beneath the object that casts it.
    painter.paintAt(glowOf(layer, *object._glow), area.x, area.y);
    painter.paintAt(layer, area.x, area.y);
}

void Renderer::paintTree(Painter& painter, const DisplayObject& object, const Matrix& transform) {
    // Children set transforms of their own on the same painter, so the object's content has to be
    // painted before them.
    painter.setTransform(transform);
    object.paintContent(painter);
    for (const auto& child : object.children()) paintChild(painter, *child, transform);
}

Pixels Renderer::rasterise(Step step, const DisplayObject& object, const Matrix& transform,
                           const PixelRect& area) {
    Pixels pixels(area.width, area.height);
    Painter painter(pixels);
    // Moves the area's corner to (0, 0) of the new image: what would land on x = 42 lands on 2
    // when area.x is 40.
    step(painter, object, transform.then(Matrix::translation(-area.x, -area.y)));
    return pixels;
}

}  // namespace platform::classic
