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

/// Pixels to be shown, which may be kept packed: a renderer asks for them only to take them to the device.
/// They never change.
class PixelSource {
public:
    PixelSource() = default;
    PixelSource(const PixelSource&) = delete;
    PixelSource& operator=(const PixelSource&) = delete;
    virtual ~PixelSource() = default;

    virtual Size size() const = 0;
    /// Unpacked for as long as the caller holds them.
    virtual std::shared_ptr<const classic::Pixels> pixels() const = 0;
};

/// One picture of a frame. Its pixels never change, so frames with equal quads look the same.
struct Quad {
    std::shared_ptr<const PixelSource> picture;
    Placement placement;
    Smoothing smoothing = Smoothing::bilinear;

    bool operator==(const Quad&) const = default;
};

}  // namespace platform
