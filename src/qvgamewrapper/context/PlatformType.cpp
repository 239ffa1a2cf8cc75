/*
 * Turns a platform code into the name used in addresses, file names and the link list.
 */
#include "qvgamewrapper/context/PlatformType.h"

#include <array>

namespace qvgamewrapper {

// Names stand in the order of the enum: 0 is "nook", 14 is "appebee", while -1 and 15 give
// "unknown".
std::string PlatformType::platformToString(int code) {
    static constexpr std::array kNames{"nook", "amazon",     "desktop", "samsung",    "appworld",
                                       "nabi", "googleplay", "ark",     "snappcloud", "ios",
                                       "meep", "mobiroo",    "tstore",  "synapsy",    "appebee"};
    return code >= 0 && code < std::ssize(kNames) ? kNames[code] : "unknown";
}

}  // namespace qvgamewrapper
