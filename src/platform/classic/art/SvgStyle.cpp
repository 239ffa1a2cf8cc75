/*
 * Works out the paint and pen of SVG shapes. A style grows from the root inwards, as within copies
 * it and lays an element's properties over the copy; dress then turns the result into brushes and
 * a stroke, and needs the shape's path to be set already. Paints stay as text until then, because
 * currentColor and a gradient's box depend on the shape they end up on. The style holds views of
 * that text, not copies, so the text must outlive it.
 */
#include "platform/classic/art/SvgStyle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/art/SvgValues.h"

namespace platform::classic {
namespace {

// Counts the first element too. A longer chain is cut off without an error, which also ends one
// whose links run in a circle.
constexpr std::size_t kMaxGradientLinks = 8;
constexpr std::size_t kMaxStops = 64;
constexpr std::size_t kMaxDashLengths = 32;
constexpr double kMaxDashesAcross = 1000;

/// The enumerator whose keyword, in the enumerators' order, the text is.
template <class Enum>
Enum choose(std::string_view text, std::initializer_list<std::string_view> keywords) {
    const auto found = std::find(keywords.begin(), keywords.end(), text);
    if (found == keywords.end()) throw std::invalid_argument("'" + std::string(text) + "' is not supported");
    // For bool, the first keyword gives false and the second true.
    return static_cast<Enum>(found - keywords.begin());
}

std::vector<double> toDashes(std::string_view text) {
    std::vector<double> dashes = text == "none" ? std::vector<double>() : svg::toNumbers(text);
    if (dashes.size() > kMaxDashLengths ||
        std::any_of(dashes.begin(), dashes.end(), [](double d) { return d < 0; })) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a dash pattern");
    }
    return dashes;
}

/// A gradient element, with those from which it takes what it does not say itself.
class GradientChain {
public:
    GradientChain(const SvgFile& file, pugi::xml_node element) : _elements{element} {
        while (!linkOf(_elements.back()).empty() && _elements.size() < kMaxGradientLinks) {
            _elements.push_back(file.resolve(linkOf(_elements.back())));
        }
    }

    // The nearest element that has the attribute wins, even if its value there is empty.
    std::string_view value(const char* name, std::string_view missing = {}) const {
        for (const pugi::xml_node element : _elements) {
            if (const pugi::xml_attribute attribute = element.attribute(name)) return attribute.value();
        }
        return missing;
    }

    double length(const char* name, std::string_view missing) const {
        return svg::toLength(value(name, missing));
    }

    std::vector<GradientStop> stops() const {
        std::vector<GradientStop> stops;
        // Stops are not merged along the chain: the first element that has any gives them all.
        for (auto element = _elements.begin(); element != _elements.end() && stops.empty(); ++element) {
            for (const pugi::xml_node stop : element->children("stop")) {
                if (stops.size() == kMaxStops) throw std::invalid_argument("the gradient has too many stops");
                const double offset = svg::toLength(stop.attribute("offset").as_string("0"));
                const std::string_view color = propertyOf(stop, "stop-color");
                // Offsets cannot go back: after 0.5, a 0.3 becomes 0.5.
                stops.push_back({std::clamp(offset, stops.empty() ? 0 : stops.back().offset, 1.0),
                                 color.empty() ? 0 : svg::toColor(color), opacityOf(stop, "stop-opacity")});
            }
        }
        return stops;
    }

private:
    std::vector<pugi::xml_node> _elements;
};

Gradient readGradient(const SvgFile& file, pugi::xml_node element, const Path& path) {
    const GradientChain chain(file, element);
    Gradient gradient{
        .stops = chain.stops(),
        .spread = choose<Gradient::Spread>(chain.value("spreadMethod", "pad"), {"pad", "repeat", "reflect"}),
        .transform = svg::toTransform(chain.value("gradientTransform"))};
    // Also refuses a paint that names anything but a gradient. For a radial one, end is the centre
    // and start the focus, which falls back to the centre.
    if (choose<bool>(element.name(), {"linearGradient", "radialGradient"})) {
        gradient.end = {chain.length("cx", "50%"), chain.length("cy", "50%")};
        gradient.start = {chain.length("fx", chain.value("cx", "50%")),
                          chain.length("fy", chain.value("cy", "50%"))};
        gradient.radius = std::abs(chain.length("r", "50%"));
    } else {
        gradient.start = {chain.length("x1", "0"), chain.length("y1", "0")};
        gradient.end = {chain.length("x2", "100%"), chain.length("y2", "0")};
    }
    if (chain.value("gradientUnits") != "userSpaceOnUse") {
        // Stretches the unit square over the path's box, after the gradient's own transform: in a
        // box at x 10 with width 40, 0.5 falls on 30. A box without width or height gives a matrix
        // that cannot be inverted, and brush then paints nothing.
        const Rect box = path.bounds();
        gradient.transform = gradient.transform.then({box.width, 0, 0, box.height, box.x, box.y});
    }
    return gradient;
}

}  // namespace

SvgStyle SvgStyle::within(pugi::xml_node element) const {
    SvgStyle style = *this;
    std::string_view value;
    // Leaves the text in value for the line that asked, so a test must come right before its use.
    // The keyword inherit counts as absent, because the copy already has the outer value.
    const auto has = [&](const char* name) {
        value = propertyOf(element, name);
        return !value.empty() && value != "inherit";
    };
    if (has("fill")) style._fill = value;
    if (has("stroke")) style._stroke = value;
    if (has("color")) style._color = value;
    if (has("fill-opacity")) style._fillOpacity = opacityOf(element, "fill-opacity");
    if (has("stroke-opacity")) style._strokeOpacity = opacityOf(element, "stroke-opacity");
    if (has("fill-rule")) style._isEvenOdd = choose<bool>(value, {"nonzero", "evenodd"});
    if (has("clip-rule")) style._isClipEvenOdd = choose<bool>(value, {"nonzero", "evenodd"});
    if (has("stroke-width")) style._pen.width = svg::toLength(value);
    if (has("stroke-linecap")) style._pen.cap = choose<Stroke::Cap>(value, {"butt", "round", "square"});
    if (has("stroke-linejoin")) style._pen.join = choose<Stroke::Join>(value, {"miter", "round", "bevel"});
    if (has("stroke-miterlimit")) style._pen.miterLimit = svg::toLength(value);
    if (has("stroke-dasharray")) style._pen.dashes = toDashes(value);
    if (has("stroke-dashoffset")) style._pen.dashOffset = svg::toLength(value);
    return style;
}

void SvgStyle::dress(Figure& figure, const SvgFile& file) const {
    const Path& path = figure.shape.path;
    figure.shape.isEvenOdd = _isEvenOdd;
    figure.fill = brush(_fill, _fillOpacity, path, file);
    // Built before the width is looked at, so an unreadable stroke throws even at width 0. A
    // stroke left unset lets SvgReader put opacity straight into the fill.
    const std::optional<Brush> line = brush(_stroke, _strokeOpacity, path, file);
    if (!line || _pen.width <= 0) return;

    figure.stroke = _pen;
    figure.stroke->brush = *line;
    // Dashes too fine to see would only take time.
    const double period = std::accumulate(_pen.dashes.begin(), _pen.dashes.end(), 0.0);
    // A path 300 by 200 keeps its dashes only if the pattern is longer than 0.5. An odd list such
    // as 5 3 2 swaps dashes and gaps on its second pass, so the offset repeats after twice the
    // sum, here 20.
    if (period > 0 && period * kMaxDashesAcross > path.bounds().width + path.bounds().height) {
        figure.stroke->dashOffset = std::fmod(_pen.dashOffset, 2 * period);
    } else {
        figure.stroke->dashes.clear();
    }
}

std::optional<Brush> SvgStyle::brush(std::string_view paint, double alpha, const Path& path,
                                     const SvgFile& file) const {
    if (paint == "none") return std::nullopt;
    if (!paint.starts_with("url("))
        return Brush{svg::toColor(paint == "currentColor" ? _color : paint), alpha};
    const auto gradient = std::make_shared<Gradient>(readGradient(file, file.resolve(paint), path));
    if (gradient->stops.empty() || !gradient->transform.isInvertible()) return std::nullopt;
    return Brush{.alpha = alpha, .gradient = gradient};
}

double opacityOf(pugi::xml_node element, const char* name) {
    const std::string_view value = propertyOf(element, name);
    return value.empty() ? 1 : std::clamp(svg::toLength(value), 0.0, 1.0);
}

}  // namespace platform::classic
