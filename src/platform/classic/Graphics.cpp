/*
 * Records pen commands as a group of filled and stroked paths, then measures, paints and hit-tests
 * that group. Drawing commands go through `edit`, which makes the state when first needed, marks
 * the bounds as stale and tells the owner; `trace` then extends the open fill and the open line
 * together. Readers go through `measured`, which works the bounds out again only after a change.
 */
#include "platform/classic/Graphics.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Painter.h"

namespace platform::classic {
namespace {

// A line of no thickness still has bounds.
constexpr double kThinnestLine = 0.01;

}  // namespace

// Parts are painted in the order of the list. The open ones are remembered by index, as a pointer
// would dangle once the list grows.
struct Graphics::State {
    Figure drawing;
    bool isMeasured = false;
    Point pen;
    std::optional<Stroke> line;
    // The parts of the drawing that the pen is adding to.
    std::optional<std::size_t> openFill;
    std::optional<std::size_t> openLine;
    Point outlineStart;

    void beginFill(const Brush& brush) {
        endFill();
        openFill = drawing.parts.size();
        // The next stroke must start a part behind the new fill in the list, or the fill would
        // cover its own outline.
        openLine.reset();
        drawing.parts.push_back({.shape = {.isEvenOdd = true}, .fill = brush});
        outlineStart = pen;
    }

    void endFill() {
        // An outline left open is closed by a straight line, which the current line style strokes
        // as well. After (0, 0), (10, 0), (10, 10) it runs from (10, 10) back to (0, 0).
        if (openFill && pen != outlineStart)
            trace([&](Path& path) { path.lineTo(outlineStart); }, outlineStart);
        openFill.reset();
    }

    template <class Extend>
    void trace(const Extend& extend, Point end) {
        // The line gets its part only when something is drawn, so setting a style alone adds
        // nothing.
        if (line && !openLine) {
            openLine = drawing.parts.size();
            drawing.parts.push_back({.stroke = line});
        }
        for (const auto index : {openFill, openLine}) {
            if (!index) continue;
            Path& path = drawing.parts[*index].shape.path;
            // A path that already ends at the pen goes on without a move, which would break the
            // stroke's join there.
            if (path.isEmpty() || path.pen() != pen) path.moveTo(pen);
            extend(path);
        }
        pen = end;
    }

    const Figure& measured() {
        if (!isMeasured) {
            // The parts come first because the group's bounds are made from theirs.
            for (Figure& part : drawing.parts) part.measure();
            drawing.measure();
            isMeasured = true;
        }
        return drawing;
    }
};

Graphics::Graphics(DisplayObject& owner) : _owner(owner) {}

Graphics::~Graphics() = default;

void Graphics::clear() {
    if (!_state) return;
    _state.reset();
    _owner.contentChanged();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    // Closes the current line part, so what is already drawn keeps its old style.
    noLine();
    edit().line = Stroke{
        .brush = {color, alpha}, .width = std::max(kThinnestLine, thickness), .isAtLeastOnePixel = true};
}

void Graphics::noLine() {
    State& state = edit();
    state.line.reset();
    state.openLine.reset();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    edit().beginFill({color, alpha});
}

void Graphics::beginGradientFill(Point start, Point end, std::vector<GradientStop> stops) {
    edit().beginFill(
        {.gradient = std::make_shared<Gradient>(Gradient{start, end, std::nullopt, std::move(stops)})});
}

void Graphics::endFill() {
    edit().endFill();
}

void Graphics::moveTo(double x, double y) {
    State& state = edit();
    // No path is touched yet; the next `trace` adds the move.
    state.pen = state.outlineStart = {x, y};
}

void Graphics::lineTo(double x, double y) {
    edit().trace([&](Path& path) { path.lineTo({x, y}); }, {x, y});
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    edit().trace([&](Path& path) { path.quadraticTo({controlX, controlY}, {x, y}); }, {x, y});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    drawRoundRect(x, y, width, height, 0);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double cornerSize) {
    moveTo(x, y);
    const auto addRect = [&](Path& path) {
        path.addRect({x, y, width, height}, cornerSize / 2, cornerSize / 2);
    };
    edit().trace(addRect, {x, y});
}

void Graphics::drawCircle(double x, double y, double radius) {
    // Corners as wide as the square leave no straight sides: radius 5 around (10, 10) is the
    // square from (5, 5) to (15, 15) with corner radii of 5. The pen is left at (5, 5), off the
    // circle.
    drawRoundRect(x - radius, y - radius, 2 * radius, 2 * radius, 2 * radius);
}

Graphics::State& Graphics::edit() {
    if (!_state) _state = std::make_unique<State>();
    _state->isMeasured = false;
    // The owner hears of the change before the caller makes it, so it must not ask for the bounds
    // from within this call.
    _owner.contentChanged();
    return *_state;
}

Rect Graphics::bounds() const {
    return _state ? _state->measured().bounds : Rect{};
}

void Graphics::paint(Painter& painter) const {
    if (_state) painter.paint(_state->measured());
}

bool Graphics::contains(Point point) const {
    return _state && _state->measured().contains(point);
}

}  // namespace platform::classic
