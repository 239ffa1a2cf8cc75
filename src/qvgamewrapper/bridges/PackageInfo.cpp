/*
 * Splits a row at its tabs into an id and an optional label, ignoring any pieces after the second.
 */
#include "qvgamewrapper/bridges/PackageInfo.h"

#include <vector>

#include "platform/runtime/Text.h"

namespace qvgamewrapper {

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row) {
    const std::vector<std::string> pieces = platform::split(row, '\t');
    return {pieces[0], pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt};
}

}  // namespace qvgamewrapper
