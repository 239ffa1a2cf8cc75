#pragma once

#include <string_view>

namespace platform::classic {

/// Turns the share of the time between two keys into the share of the way.
using Easing = double (*)(double);

/// Null for an unknown name.
Easing findEasing(std::string_view name);

}  // namespace platform::classic
