/*
 * Holds a text with its formats, caret and selection, and paints it within a box. Formats are runs
 * that store only where they end; each begins where the one before it stops. Changes to the text,
 * its formats or the width drop the layout, which is built again when something next measures or
 * paints, while changes of colour or height keep it. With automatic sizing the box is itself
 * derived from the layout, and painting, scrolling and hit testing all start from that box.
 */
#include "platform/classic/TextField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/classic/Painter.h"
#include "platform/classic/TextLayout.h"

namespace platform::classic {
namespace {

const Brush kSelectionBrush{0x3390FF, 0.45};
constexpr double kCaretWidth = 1;

}  // namespace

TextField::TextField() = default;

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    // The same text is still replaced when it carries other formats, which returns it to the
    // default format.
    const bool isPlain = _runs.empty() || (_runs.size() == 1 && _runs.front().format == _defaultFormat);
    if (text != _text || !isPlain) replaceText(0, _text.size(), text);
}

void TextField::replaceText(std::size_t begin, std::size_t end, std::string_view text) {
    // The end is limited first and the beginning then to it. In a text of 5 bytes, 3 to 99 becomes
    // 3 to 5, and 9 to 99 becomes 5 to 5, which appends.
    end = std::min(end, _text.size());
    begin = std::min(begin, end);
    spliceRuns(begin, end, text.size(), _defaultFormat);
    for (std::size_t* position : {&_caret, &_anchor}) {
        // When 2 to 5 is replaced by one byte, position 7 moves to 5, position 4 goes to the end
        // of the new text at 3, and position 2 stays. Taking the larger value first keeps the
        // unsigned subtraction from wrapping.
        if (*position > begin) *position = std::max(*position, end) - end + begin + text.size();
    }
    _text.replace(begin, end - begin, text);
    layoutChanged();
}

void TextField::setDefaultTextFormat(TextFormat format) {
    _defaultFormat = std::move(format);
    layoutChanged();
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    end = std::min(end, _text.size());
    // Also keeps the length passed below from wrapping when the range is reversed.
    if (begin >= end) return;
    spliceRuns(begin, end, end - begin, format);
    layoutChanged();
}

void TextField::setTextColor(std::uint32_t color) {
    _defaultFormat.color = color;
    for (Run& run : _runs) run.format.color = color;
    contentChanged();
}

void TextField::setOutline(std::optional<TextOutline> outline) {
    _outline = outline;
    contentChanged();
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    // An empty text measures 0 here, although box still uses the height of its layout.
    return _text.empty() ? 0 : layout().height();
}

int TextField::numLines() const {
    return layout().numLines();
}

void TextField::setWidth(double width) {
    _boxWidth = width;
    layoutChanged();
}

void TextField::setHeight(double height) {
    _boxHeight = height;
    contentChanged();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    layoutChanged();
}

void TextField::setWordWrap(bool wraps) {
    _wraps = wraps;
    layoutChanged();
}

void TextField::setClipsText(bool clips) {
    _clipsText = clips;
    layoutChanged();
}

void TextField::scrollToEnd() {
    _showsEnd = true;
    contentChanged();
}

void TextField::setBackground(std::optional<std::uint32_t> color) {
    _background = color;
    contentChanged();
}

void TextField::setBorder(std::optional<std::uint32_t> color) {
    _border = color;
    contentChanged();
}

Rect TextField::contentBounds() const {
    if (_clipsText) return box();
    const Point origin = textOrigin();
    // Unclipped ink may reach beyond the box, so both are covered.
    return box().united(Matrix::translation(origin.x, origin.y).apply(layout().inkBounds()));
}

void TextField::paintContent(Painter& painter) const {
    // Comes before the text, which lies over the background and moves the painter's origin.
    paintBox(painter);
    if (_clipsText) {
        painter.clipped(box(), [&] { paintText(painter); });
    } else {
        paintText(painter);
    }
}

bool TextField::contentContains(Point point) const {
    // Text that overflows the box is not hit by the pointer, even where it is painted.
    return box().contains(point);
}

Rect TextField::extent(const Matrix& transform) const {
    return transform.apply(box());
}

// The runs of the range give way to one run of the new length.
void TextField::spliceRuns(std::size_t begin, std::size_t end, std::size_t length, const TextFormat& format) {
    std::vector<Run> runs;
    // Skips ends that add no length and merges neighbours of equal format. Take runs ending at 4
    // (A) and 10 (B), with 3 to 6 replaced by one byte of C: A now ends at 3, C at 4 and B at 10 -
    // 6 + 3 + 1 = 8.
    const auto extendTo = [&](std::size_t runEnd, const TextFormat& runFormat) {
        if (runEnd <= (runs.empty() ? 0 : runs.back().end)) return;
        if (runs.empty() || runs.back().format != runFormat) runs.push_back({runEnd, runFormat});
        runs.back().end = runEnd;
    };
    for (const Run& run : _runs) extendTo(std::min(run.end, begin), run.format);
    extendTo(begin + length, format);
    for (const Run& run : _runs) {
        if (run.end > end) extendTo(run.end - end + begin + length, run.format);
    }
    _runs = std::move(runs);
}

void TextField::layoutChanged() {
    _layout.reset();
    contentChanged();
}

const TextLayout& TextField::layout() const {
    // The reference returned holds only until layoutChanged next drops the layout.
    if (!_layout) _layout = std::make_unique<TextLayout>(*this);
    return *_layout;
}

Rect TextField::box() const {
    if (_autoSize == AutoSize::none) return {0, 0, _boxWidth, _boxHeight};
    const double width = _wraps ? _boxWidth : layout().width() + 2 * kInset;
    const double spare = _boxWidth - width;
    // With a field width of 200 and a box of 120, 80 is spare, so the left edge is at 0, 40 or 80.
    // A box of 240 leaves -40, and it then grows to the left when centred or set to the right.
    const double left = _autoSize == AutoSize::left ? 0 : _autoSize == AutoSize::center ? spare / 2 : spare;
    return {left, 0, width, layout().height() + 2 * kInset};
}

// Text that overflows is scrolled just far enough to show the caret, or its end.
Point TextField::textOrigin() const {
    const Rect frame = box();
    Point shown;
    // Editing takes precedence over showing the end, and follows the caret sideways only.
    if (_isFocused && _isEditable) {
        shown.x = layout().caretAt(_caret).x;
    } else if (_showsEnd) {
        shown.y = layout().height();
    }
    // If 100 fits between the insets, a caret at 130 moves the text 30 to the left. One at 60
    // moves nothing, since the shift is never below 0.
    return {frame.x + kInset - std::max(shown.x - (frame.width - 2 * kInset), 0.0),
            frame.y + kInset - std::max(shown.y - (frame.height - 2 * kInset), 0.0)};
}

void TextField::paintBox(Painter& painter) const {
    const Rect frame = box();
    if (_background) painter.fill(frame, {*_background});
    if (!_border) return;
    Figure border{.stroke = Stroke{.brush = {*_border}, .join = Stroke::Join::miter}, .bounds = frame};
    border.shape.path.addRect({frame.x + 0.5, frame.y + 0.5, frame.width - 1, frame.height - 1});
    painter.paint(border);
}

void TextField::paintText(Painter& painter) const {
    const Point origin = textOrigin();
    painter.setTransform(Matrix::translation(origin.x, origin.y).then(painter.transform()));
    if (_isFocused) {
        // The anchor lies after the caret when text was selected backwards, so the two are put in
        // order.
        for (const Rect& rect : layout().rangeRects(std::min(_caret, _anchor), std::max(_caret, _anchor))) {
            painter.fill(rect, kSelectionBrush);
        }
    }
    layout().paint(painter);
    // A field that is only selectable shows its selection but no caret.
    if (_isFocused && _isEditable) {
        const Rect caret = layout().caretAt(_caret);
        painter.fill({std::round(caret.x), caret.y, kCaretWidth, caret.height}, {_defaultFormat.color});
    }
}

}  // namespace platform::classic
