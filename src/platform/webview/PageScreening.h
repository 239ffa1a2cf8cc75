#pragma once

#include <string>
#include <string_view>

namespace platform {

// The HTML engine trusts its input. These keep from it what would crash it or hold it up, and throw
// std::runtime_error for a text that it must not see.

/// The page with its inline SVG and MathML blanked out.
std::string screenPage(std::string html);
void screenStyleSheet(std::string_view css);

}  // namespace platform
