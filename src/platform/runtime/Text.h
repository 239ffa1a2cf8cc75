#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The shortest decimal form: 1 gives "1", 0.5 gives "0.5"; else "NaN", "Infinity" or "-Infinity".
std::string numberToText(double number);

/// The number that the whole text spells, blanks around it aside; NaN when it spells none.
double textToNumber(std::string_view text);

/// The number cut towards zero and held within the range; 0 for NaN. Unlike a cast, always defined.
std::int32_t toInt32(double number);

/// Only ASCII letters change.
std::string toLower(std::string_view text);

std::string_view trim(std::string_view text);

/// The pieces between the separators, empty ones included; never fewer than one.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace platform
