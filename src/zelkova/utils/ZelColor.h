/*
 * Offers colour constants and splits or builds packed colours by shifting, with eight bits for
 * each channel. Alpha is in the top byte, followed by red, green and blue. Everything is constexpr
 * and static, so no state is involved.
 */
#pragma once

#include <cstdint>

namespace zelkova {

/// Named colours as 0xRRGGBB, and the channels of a colour.
class ZelColor {
public:
    // The named colours leave the alpha byte at zero, so extractAlpha(WHITE) gives 0, not 255.
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t SILVER = 0xC0C0C0;
    static constexpr std::uint32_t GRAY = 0x808080;
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t MAROON = 0x800000;
    static constexpr std::uint32_t YELLOW = 0xFFFF00;
    static constexpr std::uint32_t OLIVE = 0x808000;
    static constexpr std::uint32_t LIME = 0x00FF00;
    // Green at 0x80; the full channel, 0xFF, is LIME.
    static constexpr std::uint32_t GREEN = 0x008000;
    static constexpr std::uint32_t AQUA = 0x00FFFF;
    static constexpr std::uint32_t TEAL = 0x008080;
    static constexpr std::uint32_t BLUE = 0x0000FF;
    static constexpr std::uint32_t NAVY = 0x000080;
    static constexpr std::uint32_t FUCHSIA = 0xFF00FF;
    static constexpr std::uint32_t PURPLE = 0x800080;

    // Masking with this drops alpha: 0x80FF0000 becomes 0xFF0000.
    static constexpr std::uint32_t kRgbMask = 0xFFFFFF;
    static constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

    ZelColor() = delete;

    static constexpr std::uint32_t extractAlpha(std::uint32_t color) { return (color >> 24) & 0xFF; }
    // For 0x80C04020 the shift gives 0x80C0, and the mask then removes the alpha bits to leave
    // 0xC0.
    static constexpr std::uint32_t extractRed(std::uint32_t color) { return (color >> 16) & 0xFF; }
    static constexpr std::uint32_t extractGreen(std::uint32_t color) { return (color >> 8) & 0xFF; }
    static constexpr std::uint32_t extractBlue(std::uint32_t color) { return color & 0xFF; }

    /// The parts are not masked: one above 255 spills into its neighbour.
    static constexpr std::uint32_t combineRGB(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        // The shifts bind tighter than the bitwise or. Parts 0x80, 0x40 and 0x20 give 0x804020,
        // with alpha zero.
        return red << 16 | green << 8 | blue;
    }
    static constexpr std::uint32_t combineARGB(std::uint32_t alpha, std::uint32_t red, std::uint32_t green,
                                               std::uint32_t blue) {
        // Alpha bits above the eighth are shifted out, but a red above 255 changes the alpha byte.
        return alpha << 24 | combineRGB(red, green, blue);
    }
};

}  // namespace zelkova
