#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Value.h"

namespace platform {

/// Nothing when the text is not JSON, or nests deeper than any document of ours.
std::optional<Value> parseJson(std::string_view text);

/// Functions, objects and numbers that are not finite are written as null.
std::string toJson(const Value& value);

}  // namespace platform
