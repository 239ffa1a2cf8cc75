#pragma once

#include <cstdint>
#include <string>

namespace platform::classic {

enum class TextAlign : std::uint8_t { left, center, right };

/// How a run of text looks. A line takes its alignment and leading from its first character.
struct TextFormat {
    /// "HoboStd", "Arial" or "system"; any other name stands for "Arial".
    std::string font = "Arial";
    double size = 12;
    std::uint32_t color = 0;
    /// Only "Arial" has a bold face.
    bool bold = false;
    TextAlign align = TextAlign::left;
    /// Extra space between lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A stroke behind the letters.
struct TextOutline {
    std::uint32_t color = 0;
    double width = 0;
};

}  // namespace platform::classic
