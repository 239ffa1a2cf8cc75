/*
 * Keeps the stage's picture current by comparing what is to be painted now with what was painted
 * last time. Each update walks the display list into a list of marks, and the rectangle around
 * those that differ is cleared and painted again. The pixels span the ink and a margin, and when
 * they have to be replaced the whole area is repainted. Marks, area and pixels carry over from one
 * call to the next.
 */
#include "platform/classic/StageOverlay.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/classic/Painter.h"
#include "platform/classic/Renderer.h"
#include "platform/classic/Stage.h"

namespace platform::classic {
namespace {

/// Screen pixels around the ink.
constexpr int kLeastMargin = 32;

}  // namespace

PixelRect StageOverlay::update() {
    const Matrix toScreen = _stage.stageToScreen();
    const Size screen = _stage.screenSize();
    if (_treeStamp == _stage._treeStamp && _stageToScreen == toScreen && _screenSize == screen) return {};
    // Without pixels, fitArea cannot find the ink held, so it makes new ones for the new screen.
    if (_screenSize != screen) _pixels = {};
    _treeStamp = _stage._treeStamp;
    _stageToScreen = toScreen;
    // Must be set before collectMarks, which clips marks to this size.
    _screenSize = screen;

    std::vector<Mark> marks;
    collectMarks(_stage, toScreen, marks);
    PixelRect dirty = difference(_marks, marks);
    _marks = std::move(marks);
    _inked = {};
    for (const Mark& mark : _marks) _inked = _inked.united(mark.area);

    if (_inked.isEmpty()) {
        // Pixels are kept only while there is something to show in them.
        _pixels = {};
        _area = {};
        return dirty;
    }
    if (fitArea(screen)) dirty = _area;
    dirty = dirty.intersected(_area);
    // Painting counts from the corner of the area: with the area at x 100, a dirty x of 130
    // becomes 30.
    const PixelRect inPixels{dirty.x - _area.x, dirty.y - _area.y, dirty.width, dirty.height};
    _pixels.fillRect(inPixels, 0);
    Painter painter(_pixels, inPixels);
    painter.setFast(_stage.quality() == StageQuality::low);
    const Matrix toPixels = toScreen.then(Matrix::translation(-_area.x, -_area.y));
    if (!dirty.isEmpty()) Renderer::paint(painter, _stage, toPixels);
    return dirty;
}

// The room lets a pointer or a trail move a little before the pixels must be made again.
bool StageOverlay::fitArea(Size screen) {
    // Ink of 400 by 100 gets a margin of 100, and ink of 80 by 40 gets the least, 32.
    const int margin = std::max(kLeastMargin, std::max(_inked.width, _inked.height) / 4);
    const PixelRect wanted =
        PixelRect{_inked.x - margin, _inked.y - margin, _inked.width + 2 * margin, _inked.height + 2 * margin}
            .intersected({0, 0, screen.width, screen.height});
    const auto pixelCount = [](const PixelRect& rect) { return std::int64_t{rect.width} * rect.height; };
    const bool holdsInk = !_pixels.rect().isEmpty() && _area.united(_inked) == _area;
    // If 10,000 pixels are wanted, an area of 20,000 is kept and a larger one is replaced.
    if (holdsInk && pixelCount(_area) <= 2 * pixelCount(wanted)) return false;
    _area = wanted;
    _pixels = Pixels(_area.width, _area.height);
    return true;
}

void StageOverlay::collectMarks(const DisplayObject& object, const Matrix& transform,
                                std::vector<Mark>& marks) const {
    if (!object.isShown() || object._alpha <= 0) return;
    // Such an object is one mark for its whole subtree, so it carries the tree's stamp and its
    // children are not visited. Otherwise each child has marks of its own, and a change in one
    // leaves its siblings' marks equal.
    const bool isPaintedWhole = object._alpha < 1 || object._mask || object._glow || object._cachedBitmap;
    const PixelRect reach = isPaintedWhole ? Renderer::reach(object, transform)
                                           : pixelsReached(transform.apply(object.contentBounds()));
    const PixelRect area = reach.intersected({0, 0, _screenSize.width, _screenSize.height});
    if (!area.isEmpty()) {
        const std::uint64_t stamp = isPaintedWhole ? object._treeStamp : object._contentStamp;
        marks.push_back({&object, stamp, transform, object._alpha, area});
    }
    if (isPaintedWhole) return;
    for (const auto& child : object.children()) collectMarks(*child, child->matrix().then(transform), marks);
}

// Marks that come or go shift those after them, so the lists are matched from both ends.
PixelRect StageOverlay::difference(const std::vector<Mark>& before, const std::vector<Mark>& after) {
    std::span<const Mark> old = before;
    std::span<const Mark> fresh = after;
    // When A B C becomes A X B C, C and B match from the back and A from the front, so only the
    // area of X has changed.
    while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
        old = old.first(old.size() - 1);
        fresh = fresh.first(fresh.size() - 1);
    }
    PixelRect changed;
    for (std::size_t index = 0; index < std::max(old.size(), fresh.size()); ++index) {
        const bool isInOld = index < old.size();
        const bool isInFresh = index < fresh.size();
        if (isInOld && isInFresh && old[index] == fresh[index]) continue;
        if (isInOld) changed = changed.united(old[index].area);
        if (isInFresh) changed = changed.united(fresh[index].area);
    }
    return changed;
}

}  // namespace platform::classic
