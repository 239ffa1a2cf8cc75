/*
 * Reads the properties written in a statement into a Layer, and checks each value on the way.
 * readLayerProperties() sets a layer's first values and readKey() adds the values of one frame;
 * both use readTracked(), which finds the track and leaves it to a callback what to do with the
 * value. The readers return false for a name that they do not know, so that the next one can try
 * it, and a name that none takes fails the statement. Bad values fail at once through
 * Value::refuse().
 */
#include "platform/classic/art/LayerProperties.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Text.h"

namespace platform::classic {
namespace {

// Frames count from 1 up to and including this one.
constexpr int kMaxFrame = 10000;
constexpr double kMaxNumber = 100000;
constexpr double kMaxFontSize = 1000;

// `scale` is listed twice, once for each axis, so that one property sets both tracks.
constexpr std::array<std::pair<std::string_view, Track<double> Layer::*>, 9> kMovingProperties{{
    {"x", &Layer::x},
    {"y", &Layer::y},
    {"rotation", &Layer::rotation},
    {"skew", &Layer::skew},
    {"scale", &Layer::scaleX},
    {"scale", &Layer::scaleY},
    {"scaleX", &Layer::scaleX},
    {"scaleY", &Layer::scaleY},
    {"alpha", &Layer::alpha},
}};

/// A property's value, or a part of it, read as one type or another.
struct Value {
    // A reference, so a Value must not outlive its statement.
    const Statement& statement;
    std::string text;

    // This relies on statement.fail() not returning: the callers go on as if the value were good.
    [[noreturn]] void refuse(const std::string& expected) const {
        statement.fail("'" + text + "' is not " + expected);
    }

    double number() const {
        const double number = textToNumber(text);
        // The negated comparison also refuses NaN, for which `<=` is false.
        if (text.empty() || !(std::abs(number) <= kMaxNumber)) refuse("a number");
        return number;
    }

    double positive(double limit = kMaxNumber) const {
        // Zero is refused, while the limit itself is accepted.
        if (number() <= 0 || number() > limit) refuse("a usable size");
        return number();
    }

    bool flag() const {
        if (text != "true" && text != "false") refuse("true or false");
        return text == "true";
    }

    std::uint32_t color() const {
        std::uint32_t color = 0;
        const char* const end = text.data() + text.size();
        // from_chars() takes no `0x` prefix, so it starts behind it, and it must use up all the
        // rest: "0x12G456" stops at the G and is refused.
        if (text.size() != 8 || !text.starts_with("0x") ||
            std::from_chars(text.data() + 2, end, color, 16).ptr != end) {
            refuse("a colour like 0xRRGGBB");
        }
        return color;
    }

    std::array<Value, 2> pair(char separator) const {
        const std::vector<std::string> parts = split(text, separator);
        if (parts.size() != 2) refuse(std::string("two values joined by '") + separator + "'");
        // Both parts keep the statement, so an error in one of them is reported there and quotes
        // that part alone.
        return {{{statement, parts[0]}, {statement, parts[1]}}};
    }

    // "120x40" gives 120 by 40.
    Extent extent() const { return {pair('x')[0].positive(), pair('x')[1].positive()}; }

    TextAlign align() const {
        if (text != "left" && text != "center" && text != "right") refuse("left, center or right");
        return text == "left" ? TextAlign::left : text == "center" ? TextAlign::center : TextAlign::right;
    }

    std::string font() const {
        if (text != "HoboStd" && text != "Arial" && text != "system") refuse("HoboStd, Arial or system");
        return text;
    }
};

/// Reads a property that keys can change and hands `store` its track and its value.
template <class Store>
bool readTracked(const std::string& name, const Value& value, Layer& layer, const SourceFinder& findSource,
                 const Store& store) {
    bool isMoving = false;
    for (const auto& [known, track] : kMovingProperties) {
        // The loop does not stop at the first match, because `scale` has a second entry to come.
        if (known != name) continue;
        store(layer.*track, value.number());
        isMoving = true;
    }
    const bool isPlace = layer.kind == Layer::Kind::place;
    if (name == "visible") {
        store(layer.visible, value.flag());
    } else if (name == "frame" && isPlace) {
        store(layer.heldFrame, readFrame(value.statement, value.text));
    } else if (name == "show" && isPlace) {
        store(layer.source, findSource(value.text));
    } else {
        // `frame` and `show` end up here on layers of another kind, and so count as unknown names.
        return isMoving;
    }
    return true;
}

bool readFixed(const std::string& name, const Value& value, Layer& layer) {
    if (name == "name") {
        layer.name = value.text;
    } else if (name == "pivot") {
        layer.pivot = {value.pair(',')[0].number(), value.pair(',')[1].number()};
    } else if (name == "size") {
        layer.size = value.extent();
    } else if (name == "from" || name == "to") {
        (name == "from" ? layer.from : layer.to) = readFrame(value.statement, value.text);
    } else if (name == "clip") {
        layer.clip = value.text;
    } else {
        return false;
    }
    return true;
}

bool readTextProperty(const std::string& name, const Value& value, LayerText& text) {
    if (name == "font") {
        text.format.font = value.font();
    } else if (name == "fontSize") {
        text.format.size = value.positive(kMaxFontSize);
    } else if (name == "color") {
        text.format.color = value.color();
    } else if (name == "align") {
        text.format.align = value.align();
    } else if (name == "box") {
        text.box = value.extent();
    } else if (name == "outline") {
        text.outline = TextOutline{value.pair(',')[0].color(), value.pair(',')[1].positive(kMaxFontSize)};
    } else if (name == "wrap" || name == "input") {
        (name == "wrap" ? text.wraps : text.isInput) = value.flag();
    } else {
        return false;
    }
    return true;
}

}  // namespace

void readLayerProperties(const Statement& statement, Layer& layer, const SourceFinder& findSource) {
    // Changes go into a copy, so that any other holder of the shared LayerText keeps its values.
    // It is null for a layer without text, which makes the text properties unknown names there.
    const auto text = layer.text ? std::make_shared<LayerText>(*layer.text) : nullptr;
    const auto setFirst = [](auto& track, auto first) { track.first = std::move(first); };
    for (const auto& [name, written] : statement.properties) {
        const Value value{statement, written};
        if (!readTracked(name, value, layer, findSource, setFirst) && !readFixed(name, value, layer) &&
            !(text && readTextProperty(name, value, *text))) {
            statement.fail("this layer has no property '" + name + "'");
        }
    }
    layer.text = text;
    // Checked once all properties are in, as the two can be written in either order. Equal frames
    // are accepted.
    if (layer.from > layer.to) statement.fail("'from' comes after 'to'");
}

void readKey(const Statement& statement, Layer& layer, const SourceFinder& findSource) {
    if (!statement.children.empty()) statement.children.front().fail("nothing can be nested under a key");
    const int frame = readFrame(statement, statement.argument());
    Easing easing = findEasing("inOut");
    // The ease is looked for in a pass of its own, because it applies to every value of the key,
    // including those written before it.
    for (const auto& [name, written] : statement.properties) {
        if (name == "ease") easing = findEasing(written);
        // `easing` is null only right after an unknown name, so `written` is that name.
        if (easing == nullptr) statement.fail("there is no ease '" + written + "'");
    }
    const auto addKey = [&](auto& track, auto value) { track.addKey({frame, std::move(value), easing}); };
    for (const auto& [name, written] : statement.properties) {
        // Fixed and text properties are not tried here, since they have no track to add a key to.
        if (name != "ease" && !readTracked(name, {statement, written}, layer, findSource, addKey)) {
            statement.fail("a key of this layer cannot change '" + name + "'");
        }
    }
}

int readFrame(const Statement& statement, const std::string& text) {
    const double frame = textToNumber(text);
    // Refuses 0, 10001, 2.5 and NaN. What is left is a whole number that converts to an int
    // exactly.
    if (!(frame >= 1 && frame <= kMaxFrame) || frame != std::floor(frame)) {
        statement.fail("'" + text + "' is not a frame number");
    }
    return toInt32(frame);
}

}  // namespace platform::classic
