#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/classic/Path.h"
#include "platform/classic/TextFormat.h"

struct hb_font_t;

namespace platform::classic {

/// One of the embedded typefaces. Lengths are in ems, with y pointing down from the baseline.
class Font {
public:
    struct Outline {
        Path path;
        Rect bounds;
    };

    struct Glyph {
        const Outline* outline;
        /// Where its characters begin in the text.
        std::size_t position;
        double advance;
        Point offset;
    };

    static const Font& of(const TextFormat& format);

    double ascent() const { return _ascent; }
    double descent() const { return _descent; }
    /// Such a font is sharp only on whole pixels.
    bool isPixelFont() const { return _isPixelFont; }

    /// The glyphs of one line of UTF-8 text, from left to right.
    std::vector<Glyph> shape(std::string_view text) const;

private:
    explicit Font(std::string_view file);
    static Font pixelFont();

    const Outline& outline(std::uint32_t glyph) const;

    std::shared_ptr<hb_font_t> _font;
    double _emsPerUnit;
    double _ascent;
    double _descent;
    bool _isPixelFont = false;
    mutable std::unordered_map<std::uint32_t, Outline> _outlines;
};

}  // namespace platform::classic
