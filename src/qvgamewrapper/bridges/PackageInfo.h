#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvgamewrapper {

/// One installed package.
struct PackageInfo {
    /// Reads a row of the form `id<tab>label`.
    static PackageInfo parseFromTabbedRow(std::string_view row);

    std::string packageId;
    std::optional<std::string> label;
};

}  // namespace qvgamewrapper
