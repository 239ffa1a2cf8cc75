/*
 * Converts between numbers and text, and trims, lowers and splits text. Parsing trims its input
 * first, and a trimmed view points into the caller's characters, so it must not outlive them.
 */
#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

std::string numberToText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";

    // Within these bounds the fixed form stays under 30 characters, so 64 always suffice and the
    // error of to_chars can be ignored.
    const bool needsExponent = std::abs(number) >= 1e21 || std::abs(number) < 1e-6;
    std::array<char, 64> digits{};
    const auto format = needsExponent ? std::chars_format::scientific : std::chars_format::fixed;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, format).ptr};
}

double textToNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool isWhole = error == std::errc() && end == text.end();
    // "12px" stops short of the end and "inf" is not finite, so both give NaN.
    return isWhole && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN();
}

std::int32_t toInt32(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    // NaN would pass through the clamp, and casting it is undefined.
    if (std::isnan(number)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text, npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace platform
