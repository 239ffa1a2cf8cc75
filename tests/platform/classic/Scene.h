/*
 * Holds the helpers that the tests of this folder share: colours, boxes, pictures, matchers and
 * readable failure messages. A test typically builds a scene with addBox, paints it with pictureOf
 * and then looks at pixels or counts differences.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/classic/Pixels.h"
#include "platform/classic/Sprite.h"

namespace platform {

// GoogleTest finds this through the namespace of Rect, so it must stay in that namespace.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

}  // namespace platform

namespace platform::classic {

// The colours are opaque, with alpha in the top byte, so they read the same whether or not colour
// is multiplied by alpha.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

inline void PrintTo(const PixelRect& rect, std::ostream* out) {
    PrintTo(rect.toRect(), out);
}

inline auto isNear(const Rect& rect, double tolerance = 1e-6) {
    using testing::DoubleNear;
    // FieldsAre goes by position, so this order must match the fields of Rect.
    return testing::FieldsAre(DoubleNear(rect.x, tolerance), DoubleNear(rect.y, tolerance),
                              DoubleNear(rect.width, tolerance), DoubleNear(rect.height, tolerance));
}

inline std::shared_ptr<Sprite> addBox(Sprite& parent, const Rect& rect, std::uint32_t color = kRed) {
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(color & 0xFFFFFF);
    // The shape starts at the box's own origin and the position carries the corner, so scaling and
    // turning pivot on the top left corner.
    box->graphics().drawRect(0, 0, rect.width, rect.height);
    box->setPosition({rect.x, rect.y});
    parent.addChild(box);
    return box;
}

inline Pixels pictureOf(const DisplayObject& object, const Matrix& transform = {}, Size size = {100, 100}) {
    Pixels pixels(size.width, size.height);
    pixels.draw(object, transform);
    return pixels;
}

/// The number of pixels of which some channel differs by more than `tolerance`.
inline int countDifferent(const Pixels& one, const Pixels& other, int tolerance = 0) {
    int count = 0;
    // Both pictures must have the same size, since the index runs over the first alone.
    for (std::size_t index = 0; index < one.data().size(); ++index) {
        const auto differs = [&](int shift) {
            return std::abs(int(one.data()[index] >> shift & 0xFF) -
                            int(other.data()[index] >> shift & 0xFF)) > tolerance;
        };
        // A pixel counts once, however many of its channels differ.
        count += differs(0) || differs(8) || differs(16) || differs(24);
    }
    return count;
}

}  // namespace platform::classic
