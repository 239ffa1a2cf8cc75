#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/classic/Path.h"

/// The values of SVG attributes. Each function throws std::invalid_argument for a text that it cannot read.
namespace platform::classic::svg {

/// A number, perhaps with "px"; with "%", that share of `whole`.
double toLength(std::string_view text, double whole = 1);
std::vector<double> toNumbers(std::string_view text);
std::uint32_t toColor(std::string_view text);
Matrix toTransform(std::string_view text);
Path toPath(std::string_view text);

}  // namespace platform::classic::svg
