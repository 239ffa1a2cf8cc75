/*
 * Converts between JSON text and Value trees through an nlohmann document, which stays private to
 * this code. Both directions walk the tree recursively, one branch for each kind of value. Reading
 * turns every standard exception, from a syntax error to too deep nesting, into an empty result.
 */
#include "platform/runtime/Json.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/runtime/Text.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Values are converted, copied and destroyed by recursion, which outside input must not drive deep.
constexpr int kMaxDepth = 64;

Value fromDocument(const Json& json, int depth) {
    // The outermost value has depth 0, so one at depth 64 still passes and one at 65 throws.
    // parseJson catches it.
    if (depth > kMaxDepth) throw std::length_error("JSON nests too deeply.");
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) {
        const auto number = json.get<double>();
        // Only a number written as an integer that fits 32 bits stays an integer: 3 does, while
        // 3.0 and 3000000000 become doubles.
        return json.is_number_integer() && toInt32(number) == number ? Value(toInt32(number)) : Value(number);
    }
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) list.push_back(fromDocument(item, depth + 1));
        return list;
    }
    if (json.is_object()) {
        Value::Map map;
        for (const auto& member : json.items())
            map.emplace(member.key(), fromDocument(member.value(), depth + 1));
        return map;
    }
    return {};
}

Json toDocument(const Value& value) {
    if (const auto* truth = value.getIf<bool>()) return *truth;
    if (const auto* integer = value.getIf<std::int32_t>()) return *integer;
    if (const auto* number = value.getIf<double>()) return *number;
    if (const auto* text = value.getIf<std::string>()) return *text;
    // Starts as null and stays so for a value that matches no branch.
    Json json;
    if (const auto* list = value.getIf<Value::List>()) {
        // Set explicitly, as an empty list would otherwise be written as null instead of []. The
        // same goes for an empty map below.
        json = Json::array();
        for (const Value& item : *list) json.push_back(toDocument(item));
    } else if (const auto* map = value.getIf<Value::Map>()) {
        json = Json::object();
        for (const auto& [key, member] : *map) json[key] = toDocument(member);
    }
    return json;
}

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
    try {
        return std::make_optional(fromDocument(Json::parse(text), 0));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string toJson(const Value& value) {
    // Indents by two spaces. Invalid UTF-8 is replaced, where the default handler would throw.
    return toDocument(value).dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
