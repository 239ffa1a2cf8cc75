#pragma once

#include <span>
#include <vector>

#include "platform/classic/Figure.h"
#include "platform/classic/Font.h"
#include "platform/classic/TextField.h"

namespace platform::classic {

/// A field's text, shaped and broken into lines. (0, 0) is the top left corner inside the field's inset.
/// It is good until the field's text, formats or box change.
class TextLayout {
public:
    explicit TextLayout(const TextField& field);

    double width() const { return _width; }
    double height() const { return _lines.back().bottom; }
    int numLines() const { return static_cast<int>(_lines.size()); }
    Rect inkBounds() const;

    /// The position between the letters nearest to a point.
    std::size_t positionAt(Point point) const;
    /// As high as its line, and of no width.
    Rect caretAt(std::size_t position) const;
    /// One rectangle for each line that the range touches.
    std::vector<Rect> rangeRects(std::size_t begin, std::size_t end) const;

    void paint(Painter& painter) const;

private:
    /// Its advance is in the field's units.
    struct Glyph : Font::Glyph {
        const TextFormat* format;

        Matrix placing(Point pen) const;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        const TextFormat* format;
        std::size_t begin;
        std::size_t end;
        double left = 0;
        double width = 0;
        double top = 0;
        double baseline = 0;
        double bottom = 0;
        Rect ink;  // from the start of the baseline

        double xAt(std::size_t position) const;
        Rect inkBounds() const;
    };

    std::vector<Glyph> shape(std::size_t begin, std::size_t end) const;
    std::size_t countFitting(std::span<const Glyph> glyphs, double room) const;
    void addParagraph(std::size_t begin, std::size_t end);
    void addLine(std::span<const Glyph> glyphs, std::size_t begin, std::size_t end);
    void alignLines();
    std::vector<TextField::Run>::const_iterator runAt(std::size_t position) const;
    bool isSpace(const Glyph& glyph) const { return _field._text[glyph.position] == ' '; }
    static void addLetters(const Line& line, const Matrix& toPixels, std::vector<Figure>& figures);

    const TextField& _field;
    std::vector<Line> _lines;
    double _width = 0;
};

}  // namespace platform::classic
