/*
 * Shapes a text field's text into glyphs, breaks them into lines, and uses these to paint, to
 * measure and to map between points and byte positions. The constructor does all the layout: each
 * paragraph is shaped run by run, cut to the room if the field wraps, and stacked line by line.
 * alignLines() comes last, as it may need the width of the widest line. Even empty text makes one
 * line, and the queries rely on that. Glyphs and lines point at formats inside the field, so they
 * must not outlive a change to its runs.
 */
#include "platform/classic/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/classic/Painter.h"

namespace platform::classic {
namespace {

Rect grown(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

}  // namespace

Matrix TextLayout::Glyph::placing(Point pen) const {
    const double size = format->size;
    // Outlines and offsets are in units of the font size, while the advance has been scaled in
    // shape() already.
    return {size, 0, 0, size, pen.x + offset.x * size, pen.y + offset.y * size};
}

double TextLayout::Line::xAt(std::size_t position) const {
    double x = left;
    for (const Glyph& glyph : glyphs) {
        if (glyph.position < position) x += glyph.advance;
    }
    return x;
}

Rect TextLayout::Line::inkBounds() const {
    return {ink.x + left, ink.y + baseline, ink.width, ink.height};
}

TextLayout::TextLayout(const TextField& field) : _field(field) {
    const std::string& text = field._text;
    // `<=` gives empty text, or the end of the text after a final break, a line of its own: "a\n"
    // has the paragraphs 0 to 1 and 2 to 2.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        addParagraph(begin, end);
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    alignLines();
}

Rect TextLayout::inkBounds() const {
    Rect ink;
    for (const Line& line : _lines) ink = ink.united(line.inkBounds());
    // A stroke lies half inside its path, so a width of 4 adds 2 on each side.
    return _field._outline && !ink.isEmpty() ? grown(ink, _field._outline->width / 2) : ink;
}

std::size_t TextLayout::positionAt(Point point) const {
    const auto reachesPoint = [&](const Line& line) { return line.bottom > point.y; };
    // The search stops short of the last line, which thus takes the points below the text.
    const Line& line = *std::find_if(_lines.begin(), _lines.end() - 1, reachesPoint);
    double x = line.left;
    for (const Glyph& glyph : line.glyphs) {
        // The middle of a glyph decides: with an advance of 10 from x = 0, a point at 4 gives the
        // position before it and one at 6 the position after.
        if (point.x < x + glyph.advance / 2) return glyph.position;
        x += glyph.advance;
    }
    return line.end;
}

Rect TextLayout::caretAt(std::size_t position) const {
    const auto hasBegun = [&](const Line& line) { return line.begin <= position; };
    // Where a line is wrapped, its end is the next line's begin. Searching from the back puts the
    // caret on the later line.
    const Line& line = *std::find_if(_lines.rbegin(), _lines.rend() - 1, hasBegun);
    return {line.xAt(position), line.top, 0, line.bottom - line.top};
}

std::vector<Rect> TextLayout::rangeRects(std::size_t begin, std::size_t end) const {
    std::vector<Rect> rects;
    for (const Line& line : _lines) {
        if (line.end <= begin || line.begin >= end) continue;
        // xAt() stays within the line's glyphs, so a range that goes on beyond this line covers it
        // up to its edge.
        const double left = line.xAt(begin);
        rects.push_back({left, line.top, line.xAt(end) - left, line.bottom - line.top});
    }
    return rects;
}

void TextLayout::paint(Painter& painter) const {
    const std::optional<TextOutline>& outline = _field._outline;
    std::vector<Figure> figures;
    for (const Line& line : _lines) {
        const Rect reach = painter.transform().apply(grown(line.inkBounds(), outline ? outline->width : 0));
        if (!pixelsReached(reach).intersected(painter.area()).isEmpty())
            addLetters(line, painter.transform(), figures);
    }
    // All outlines go first, so that none covers the letters of a neighbouring stretch.
    if (outline) {
        for (const Figure& letters : figures) {
            Figure behind{.shape = letters.shape, .stroke = Stroke{{outline->color}, outline->width}};
            behind.measure();
            painter.paint(behind);
        }
    }
    for (Figure& letters : figures) {
        letters.measure();
        painter.paint(letters);
    }
}

std::vector<TextLayout::Glyph> TextLayout::shape(std::size_t begin, std::size_t end) const {
    std::vector<Glyph> glyphs;
    // Each run has its own font and is shaped alone. Its glyph positions then count from the start
    // of that piece, so `begin` is added.
    for (auto run = runAt(begin); begin < end; ++run) {
        const std::size_t runEnd = std::min(run->end, end);
        const std::string_view text = std::string_view(_field._text).substr(begin, runEnd - begin);
        for (Font::Glyph glyph : Font::of(run->format).shape(text)) {
            glyph.position += begin;
            glyph.advance *= run->format.size;
            glyphs.push_back({glyph, &run->format});
        }
        begin = runEnd;
    }
    return glyphs;
}

// Spaces may hang over the edge. A word that is wider than the room is broken.
std::size_t TextLayout::countFitting(std::span<const Glyph> glyphs, double room) const {
    // With a room of 25 and advances of 10, "ab cd" breaks at 3, after the space, and "abcd" at 2.
    // At least one glyph is taken however narrow the room, or addParagraph() would never get to
    // the end.
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        room -= glyphs[index].advance;
        if (isSpace(glyphs[index])) {
            lastBreak = index + 1;
        } else if (room < 0 && index > 0) {
            return lastBreak > 0 ? lastBreak : index;
        }
    }
    return glyphs.size();
}

void TextLayout::addParagraph(std::size_t begin, std::size_t end) {
    const std::vector<Glyph> glyphs = shape(begin, end);
    std::span<const Glyph> rest = glyphs;
    while (_field._wraps) {
        const std::size_t count = countFitting(rest, _field._boxWidth - 2 * TextField::kInset);
        if (count == rest.size()) break;
        std::span<const Glyph> line = rest.first(count);
        rest = rest.subspan(count);
        while (!line.empty() && isSpace(line.back())) line = line.first(line.size() - 1);
        // The trimmed spaces have no glyphs, but their bytes still belong to the line.
        addLine(line, begin, rest.front().position);
        begin = rest.front().position;
    }
    addLine(rest, begin, end);
}

void TextLayout::addLine(std::span<const Glyph> glyphs, std::size_t begin, std::size_t end) {
    const auto run = runAt(begin);
    // No run holds the end of the text, so an empty last line takes the default format.
    const TextFormat& format = run != _field._runs.end() ? run->format : _field._defaultFormat;
    Line line{{glyphs.begin(), glyphs.end()}, &format, begin, end};

    double ascent = 0;
    double descent = 0;
    const auto makeRoomFor = [&](const TextFormat& used) {
        const Font& font = Font::of(used);
        ascent = std::max(ascent, font.ascent() * used.size);
        descent = std::max(descent, font.descent() * used.size);
    };
    // Done before the glyphs, so that an empty line has a height too.
    makeRoomFor(format);
    for (const Glyph& glyph : glyphs) {
        if (glyph.format != &format) makeRoomFor(*glyph.format);
        line.ink = line.ink.united(glyph.placing({line.width, 0}).apply(glyph.outline->bounds));
        line.width += glyph.advance;
    }
    line.top = _lines.empty() ? 0 : _lines.back().bottom + _lines.back().format->leading;
    line.baseline = line.top + ascent;
    line.bottom = line.baseline + descent;
    _width = std::max(_width, line.width);
    _lines.push_back(std::move(line));
}

void TextLayout::alignLines() {
    const bool fitsText = _field._autoSize != TextField::AutoSize::none && !_field._wraps;
    const double room = fitsText ? _width : _field._boxWidth - 2 * TextField::kInset;
    for (Line& line : _lines) {
        // When text is clipped, a centred or right-aligned line that is too wide starts at the
        // left edge. Otherwise it hangs over: with a room of 96 and a width of 116, centring gives
        // -10.
        const double spare = _field._clipsText ? std::max(room - line.width, 0.0) : room - line.width;
        if (line.format->align == TextAlign::center) line.left = spare / 2;
        if (line.format->align == TextAlign::right) line.left = spare;
    }
}

std::vector<TextField::Run>::const_iterator TextLayout::runAt(std::size_t position) const {
    // A run excludes its end: with runs ending at 3 and 7, position 3 is in the second, and 7
    // gives end(). This needs the runs in order of their ends.
    return std::partition_point(_field._runs.begin(), _field._runs.end(),
                                [&](const TextField::Run& run) { return run.end <= position; });
}

// One figure for each stretch of one format.
void TextLayout::addLetters(const Line& line, const Matrix& toPixels, std::vector<Figure>& figures) {
    Point pen{line.left, line.baseline};
    if (Font::of(*line.format).isPixelFont() && toPixels.isInvertible()) {
        // The start of the line is rounded in pixels and brought back into field units, so pixel
        // 10.4 becomes 10.
        const Point pixel = toPixels.apply(pen);
        pen = toPixels.inverted().apply(Point{std::round(pixel.x), std::round(pixel.y)});
    }
    const TextFormat* format = nullptr;
    for (const Glyph& glyph : line.glyphs) {
        // `format` starts as null, so each line opens a figure of its own, and figures.back()
        // below is never another line's.
        if (glyph.format != format) figures.push_back({.fill = Brush{glyph.format->color}});
        format = glyph.format;
        figures.back().shape.path.addPath(glyph.outline->path, glyph.placing(pen));
        pen.x += glyph.advance;
    }
}

}  // namespace platform::classic
