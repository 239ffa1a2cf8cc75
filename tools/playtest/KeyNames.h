#pragma once

#include <optional>
#include <string_view>

namespace playtest {

/// The code of a letter, of a digit, or of a key by the name that the framework's keyboard gives it, such
/// as "ESC" or "PAGE_UP". Case does not matter.
std::optional<int> keyCodeNamed(std::string_view name);

}  // namespace playtest
