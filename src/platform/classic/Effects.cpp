/*
 * Computes masks and glows on pixel buffers in memory. A glow takes the image's alpha, blurs it
 * with a box filter in two passes, one for each axis, and colours the result. Fading scales all
 * four channels together, as premultiplied colours need.
 */
#include "platform/classic/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/runtime/Text.h"

namespace platform::classic {
namespace {

// A window is then at most 255 pixels wide, and a sum over both passes at most 255 * 255 * 255,
// which fits an int.
constexpr int kMaxBlurRadius = 127;

// Two channels at a time, each with room for its product.
std::uint32_t faded(std::uint32_t color, std::uint32_t alpha) {
    const auto fadePair = [&](std::uint32_t pair) {
        const std::uint32_t product = (pair & 0x00FF00FF) * alpha + 0x00800080;
        // Divides by 255 with rounding, without a division: 200 at alpha 128 gives 100, and at
        // alpha 255 stays 200.
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return fadePair(color) | fadePair(color >> 8) << 8;
}

int radiusOf(double blur) {
    return std::clamp(toInt32(std::round(blur / 2)), 0, kMaxBlurRadius);
}

// Sums each value with its neighbours in the row, and turns rows into columns for the next pass.
std::vector<int> summedAndTurned(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> sums(values.size());
    for (int y = 0; y < height; ++y) {
        const int* row = values.data() + y * width;
        int sum = 0;
        // Starting at -radius fills the window before the first output. Values outside the row
        // count as 0: 1, 2, 3 with radius 1 give 3, 6, 5.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) sums[x * height + y] = sum;
        }
    }
    return sums;
}

}  // namespace

void applyMask(Pixels& image, const Pixels& mask) {
    std::transform(image.data().begin(), image.data().end(), mask.data().begin(), image.data().begin(),
                   [](std::uint32_t color, std::uint32_t cover) { return faded(color, cover >> 24); });
}

int glowMargin(const GlowFilter& glow) {
    return std::max(radiusOf(glow.blurX), radiusOf(glow.blurY));
}

Pixels glowOf(const Pixels& image, const GlowFilter& glow) {
    const int radiusX = radiusOf(glow.blurX);
    const int radiusY = radiusOf(glow.blurY);
    std::vector<int> cover(image.data().size());
    std::transform(image.data().begin(), image.data().end(), cover.begin(),
                   [](std::uint32_t color) { return color >> 24; });
    cover = summedAndTurned(cover, image.width(), image.height(), radiusX);
    // The first pass swapped the sides, so width and height trade places here, and this pass turns
    // the image upright again.
    cover = summedAndTurned(cover, image.height(), image.width(), radiusY);

    const double gain = glow.strength / ((2 * radiusX + 1) * (2 * radiusY + 1));
    Pixels halo(image.width(), image.height());
    std::transform(cover.begin(), cover.end(), halo.data().begin(), [&](int sum) {
        // Strength is capped before alpha applies, so a strong glow at alpha 0.5 stays half
        // transparent.
        const int alpha = std::clamp(toInt32(std::min(sum * gain, 255.0) * glow.alpha), 0, 255);
        return faded(0xFF000000 | glow.color, alpha);
    });
    return halo;
}

}  // namespace platform::classic
