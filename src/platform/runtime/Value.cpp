/*
 * Looks up and converts the content of a variant by testing for its exact kind. toInt() builds on
 * toNumber(), as does toBool() for whatever is neither text nor a double; the parsing and printing
 * of numbers is left to the text functions.
 */
#include "platform/runtime/Value.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Text.h"

namespace platform {

Value::Value(Function function) {
    if (function) _content = std::move(function);
}

Value::Value(Object object) {
    if (object) _content = std::move(object);
}

const Value* Value::find(std::string_view key) const {
    const Map* map = getIf<Map>();
    if (map == nullptr) return nullptr;
    const auto member = map->find(key);
    // Points into this value's own map, so it lasts only as long as that member does.
    return member != map->end() ? &member->second : nullptr;
}

bool Value::toBool() const {
    // Only emptiness counts, so "0" and "false" are true.
    if (const auto* text = getIf<std::string>()) return !text->empty();
    if (const auto* number = getIf<double>()) return *number != 0 && !std::isnan(*number);
    // A list, map, function or object gives NaN here, which differs from 0, so it is true even
    // when empty.
    return toNumber() != 0;
}

double Value::toNumber() const {
    if (isNone()) return 0;
    if (const auto* truth = getIf<bool>()) return *truth ? 1 : 0;
    if (const auto* integer = getIf<std::int32_t>()) return *integer;
    if (const auto* number = getIf<double>()) return *number;
    if (const auto* text = getIf<std::string>()) return textToNumber(*text);
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t Value::toInt() const {
    return toInt32(toNumber());
}

std::string Value::toText() const {
    if (isNone()) return "null";
    if (const auto* text = getIf<std::string>()) return *text;
    if (const auto* truth = getIf<bool>()) return *truth ? "true" : "false";
    if (getIf<std::int32_t>() != nullptr || getIf<double>() != nullptr) return numberToText(toNumber());
    if (const auto* list = getIf<List>()) {
        std::string joined;
        // Nested lists run together: [1, [2, 3]] gives "1,2,3".
        for (const Value& item : *list) joined += (&item == list->data() ? "" : ",") + item.toText();
        return joined;
    }
    return getIf<Function>() != nullptr ? "[function]" : "[object]";
}

bool Value::operator==(const Value& other) const {
    // Kinds must match too: the integer 1 differs from the double 1.0.
    return _content == other._content;
}

}  // namespace platform
