#pragma once

#include <cstdint>
#include <string>

namespace qvgamewrapper {

/// The codes of the stores and platforms. Only their names ever leave the container.
struct PlatformType {
    enum Code : std::uint8_t {
        NOOK,
        AMAZON,
        DESKTOP,
        SAMSUNG,
        APPWORLD,
        NABI,
        GOOGLEPLAY,
        ARK,
        SNAPPCLOUD,
        IOS,
        MEEP,
        MOBIROO,
        TSTORE,
        SYNAPSY,
        APPEBEE,
    };

    static std::string platformToString(int code);
};

}  // namespace qvgamewrapper
