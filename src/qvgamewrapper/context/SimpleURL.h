#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvgamewrapper {

/// A link, split at its first "://".
struct SimpleURL {
    static SimpleURL parseString(std::string_view text);

    /// The link as it was before the split.
    std::string toString() const { return protocol ? *protocol + "://" + rest : rest; }

    std::optional<std::string> protocol;
    std::string rest;
};

}  // namespace qvgamewrapper
