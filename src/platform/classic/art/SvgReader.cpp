/*
 * Turns an SVG element into a tree of figures. On the way down, enter works out the style,
 * transform and depth that an element hands to its content; on the way up, withEffects lays
 * opacity and clipping over the finished figure. A shape is given the whole transform from the
 * root, so the groups around it are given none. The budget and the current element are shared by
 * the whole walk: the first bounds the work, the second gives an error its place.
 */
#include "platform/classic/art/SvgReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/art/SvgValues.h"

namespace platform::classic {
namespace {

// Counts the ancestors up to the root and the targets of use elements too. A use that leads back
// to itself ends here, if the budget does not run out first.
constexpr int kMaxDepth = 48;
constexpr std::int64_t kElementCost = 8;

// The empty name is that of text and comments. A use that points at one of these draws nothing
// either.
constexpr std::array<std::string_view, 8> kUnseenElements{
    "", "defs", "clipPath", "linearGradient", "radialGradient", "title", "desc", "metadata"};

bool isSeen(pugi::xml_node node) {
    const std::string_view name = node.name();
    // An editor keeps its own settings in elements of another namespace.
    return std::find(kUnseenElements.begin(), kUnseenElements.end(), name) == kUnseenElements.end() &&
           name.find(':') == name.npos && propertyOf(node, "display") != "none";
}

bool isSet(std::string_view value) {
    return !value.empty() && value != "none";
}

double lengthOf(pugi::xml_node element, const char* name, double missing = 0) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? svg::toLength(attribute.value()) : missing;
}

Path ellipse(pugi::xml_node element, double radiusX, double radiusY) {
    Path path;
    if (radiusX <= 0 || radiusY <= 0) return path;
    const Rect box{lengthOf(element, "cx") - radiusX, lengthOf(element, "cy") - radiusY, 2 * radiusX,
                   2 * radiusY};
    path.addEllipse(box);
    return path;
}

Path rectangle(pugi::xml_node element) {
    Path path;
    const Rect rect{lengthOf(element, "x"), lengthOf(element, "y"), lengthOf(element, "width"),
                    lengthOf(element, "height")};
    // A radius given alone serves for both axes: an rx of 4 without ry gives 4 and 4, an ry of 3
    // without rx gives 3 and 3.
    const double radiusX = lengthOf(element, "rx", lengthOf(element, "ry"));
    if (!rect.isEmpty()) path.addRect(rect, radiusX, lengthOf(element, "ry", radiusX));
    return path;
}

Path line(pugi::xml_node element) {
    Path path;
    path.moveTo({lengthOf(element, "x1"), lengthOf(element, "y1")});
    path.lineTo({lengthOf(element, "x2"), lengthOf(element, "y2")});
    return path;
}

Path outlineOf(pugi::xml_node element) {
    const std::string_view name = element.name();
    const std::string points = element.attribute("points").value();
    if (name == "path") return svg::toPath(element.attribute("d").value());
    if (name == "circle") return ellipse(element, lengthOf(element, "r"), lengthOf(element, "r"));
    if (name == "ellipse") return ellipse(element, lengthOf(element, "rx"), lengthOf(element, "ry"));
    if (name == "rect") return rectangle(element);
    if (name == "line") return line(element);
    // A path goes on with lines after its first pair, so 0,0 10,0 10,5 behind an M draws two
    // lines. Without points the M has no number to read, and toPath throws.
    if (name == "polyline") return svg::toPath("M" + points);
    if (name == "polygon") return svg::toPath("M" + points + "Z");
    throw std::invalid_argument("a drawing cannot have <" + std::string(name) + "> here");
}

Figure groupOf(Figure part) {
    Figure group{.bounds = part.bounds};
    group.parts.push_back(std::move(part));
    return group;
}

}  // namespace

Figure SvgReader::read(pugi::xml_node element) {
    std::vector<pugi::xml_node> outerElements;  // innermost first
    for (pugi::xml_node outer = element; outer != _file.root();)
        outerElements.push_back(outer = outer.parent());
    try {
        std::vector<Context> contexts{{}};
        for (auto outer = outerElements.rbegin(); outer != outerElements.rend(); ++outer) {
            contexts.push_back(enter(*outer, contexts.back()));
        }
        Figure figure = readElement(element, contexts.back());
        // The stack of contexts is undone in step, so that a clip on an outer element is placed
        // with that element's transform and not with an inner one.
        for (const pugi::xml_node outer : outerElements) {
            figure = withEffects(std::move(figure), outer, contexts.back());
            contexts.pop_back();
        }
        return figure;
    } catch (const std::invalid_argument& error) {
        _file.fail(_current, error.what());
    }
}

SvgReader::Context SvgReader::enter(pugi::xml_node element, const Context& outer) {
    _current = element;
    spend(kElementCost);
    if (outer.depth >= kMaxDepth)
        throw std::invalid_argument("elements are nested too deeply, or use themselves");
    for (const char* effect : {"filter", "mask"}) {
        if (isSet(propertyOf(element, effect)))
            throw std::invalid_argument(std::string("a drawing cannot have a ") + effect);
    }
    // The element's own transform works first, then those around it. The x and y of a use come
    // before both: with an x of 5 and a scale of 2, the content moves by 10.
    Matrix transform = svg::toTransform(element.attribute("transform").value()).then(outer.transform);
    if (std::string_view(element.name()) == "use") {
        transform = Matrix::translation(lengthOf(element, "x"), lengthOf(element, "y")).then(transform);
    }
    return {outer.style.within(element), transform, outer.depth + 1};
}

Figure SvgReader::readElement(pugi::xml_node element, const Context& outer) {
    const Context context = enter(element, outer);
    return withEffects(readContent(element, context), element, context);
}

Figure SvgReader::readContent(pugi::xml_node element, const Context& context) {
    const std::string_view name = element.name();
    Figure figure;
    if (name == "g" || element == _file.root()) {
        for (const pugi::xml_node child : element.children()) addPart(figure, child, context);
    } else if (name == "use") {
        addPart(figure, _file.resolve(linkOf(element)), context);
    } else {
        figure.shape.path = readShape(element);
        figure.transform = context.transform;
        context.style.dress(figure, _file);
    }
    figure.measure();
    // A group of one gives way to its part, so the opacity of a g around a lone filled shape can
    // go straight into the brush.
    if (figure.parts.size() == 1) return std::move(figure.parts.front());
    return figure;
}

void SvgReader::addPart(Figure& group, pugi::xml_node element, const Context& outer) {
    spend(1);
    if (!isSeen(element)) return;
    Figure part = readElement(element, outer);
    if (!part.bounds.isEmpty()) group.parts.push_back(std::move(part));
}

Figure SvgReader::withEffects(Figure figure, pugi::xml_node element, const Context& context) {
    // Reading the content has moved _current on, so an error in this element's opacity or clip
    // needs it set back.
    _current = element;
    const double opacity = opacityOf(element, "opacity");
    // With one brush, an alpha of 0.8 under an opacity of 0.5 becomes 0.4. With both, the fill
    // would show through the stroke, so the shape is wrapped and fades as a whole; a group has
    // neither and is wrapped too.
    if (figure.fill.has_value() != figure.stroke.has_value()) {
        // With nothing to show through itself, it needs no layer of its own.
        (figure.fill ? *figure.fill : figure.stroke->brush).alpha *= opacity;
    } else if (opacity < 1) {
        figure = groupOf(std::move(figure));
        figure.opacity = opacity;
    }

    const std::string_view reference = propertyOf(element, "clip-path");
    if (!isSet(reference)) return figure;
    const pugi::xml_node clipPath = _file.resolve(reference);
    if (std::string_view(clipPath.name()) != "clipPath" ||
        std::string_view(clipPath.attribute("clipPathUnits").value()) == "objectBoundingBox") {
        throw std::invalid_argument("clip-path must name a <clipPath> in user units");
    }
    Area clip;
    // The clip's shapes lie in the coordinates of the element they clip, but take their style from
    // the root and not from that element. Passing the depth on keeps clips within kMaxDepth.
    const Context inside =
        enter(clipPath, {SvgStyle().within(_file.root()), context.transform, context.depth});
    for (const pugi::xml_node child : clipPath.children()) addToClip(clip, child, inside);
    figure = groupOf(std::move(figure));
    figure.clip = std::move(clip);
    figure.measure();
    return figure;
}

void SvgReader::addToClip(Area& clip, pugi::xml_node element, const Context& outer) {
    spend(1);
    if (!isSeen(element)) return;
    const Context context = enter(element, outer);
    if (std::string_view(element.name()) == "use")
        return addToClip(clip, _file.resolve(linkOf(element)), context);
    // The shapes are joined into one area, each with its own transform applied. A g cannot stand
    // here, as outlineOf refuses it.
    clip.path.addPath(readShape(element), context.transform);
    clip.isEvenOdd = context.style.isClipEvenOdd();
}

Path SvgReader::readShape(pugi::xml_node element) {
    Path path = outlineOf(element);
    spend(std::ssize(path.segments()));
    return path;
}

void SvgReader::spend(std::int64_t amount) {
    _budget -= amount;
    // Spending down to exactly 0 still passes. The total belongs to the caller and stays negative
    // after a failure, so later reads with it fail as well.
    if (_budget < 0) throw std::invalid_argument("the drawings are too large");
}

}  // namespace platform::classic
