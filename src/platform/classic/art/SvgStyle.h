#pragma once

#include <optional>
#include <string_view>

#include "platform/classic/Figure.h"
#include "platform/classic/art/SvgFile.h"

namespace platform::classic {

/// The properties that an SVG element passes down to its children. What cannot be read throws
/// std::invalid_argument.
class SvgStyle {
public:
    /// This style with the element's own properties laid over it.
    SvgStyle within(pugi::xml_node element) const;

    bool isClipEvenOdd() const { return _isClipEvenOdd; }
    /// Gives a figure that has its path its fill and its stroke.
    void dress(Figure& figure, const SvgFile& file) const;

private:
    std::optional<Brush> brush(std::string_view paint, double alpha, const Path& path,
                               const SvgFile& file) const;

    std::string_view _fill = "black";
    std::string_view _stroke = "none";
    std::string_view _color = "black";
    double _fillOpacity = 1;
    double _strokeOpacity = 1;
    bool _isEvenOdd = false;
    bool _isClipEvenOdd = false;
    Stroke _pen{.cap = Stroke::Cap::butt, .join = Stroke::Join::miter};
};

/// A property between 0 and 1; 1 when it is absent.
double opacityOf(pugi::xml_node element, const char* name);

}  // namespace platform::classic
