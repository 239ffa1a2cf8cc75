#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Geometry.h"

namespace platform {

namespace classic {
class Pixels;
}

enum class BlendMode : std::uint8_t { normal, add };
enum class Smoothing : std::uint8_t { none, bilinear };

/// Where and how something lands on the screen.
struct Placement {
    /// To screen pixels.
    Matrix matrix;
    /// Nothing is drawn outside these screen pixels.
    Rect clip;
    double alpha = 1;
    BlendMode blendMode = BlendMode::normal;

    bool operator==(const Placement&) const = default;
};

/// One picture of a frame. Its pixels never change, so frames with equal quads look the same.
struct Quad {
    std::shared_ptr<const classic::Pixels> pixels;
    Placement placement;
    Smoothing smoothing = Smoothing::bilinear;

    bool operator==(const Quad&) const = default;
};

}  // namespace platform
