#include "qvgamewrapper/context/SimpleURL.h"

namespace qvgamewrapper {

SimpleURL SimpleURL::parseString(std::string_view text) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t at = text.find(kSeparator);
    if (at == std::string_view::npos) return {std::nullopt, std::string(text)};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + kSeparator.size()))};
}

}  // namespace qvgamewrapper
