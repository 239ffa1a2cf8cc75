#pragma once

#include <memory>
#include <optional>

#include "platform/runtime/Geometry.h"

namespace platform::classic {
class Pixels;
}

namespace platform::gpu {

class PackedPixels;

/// A picture for the GPU, without mipmaps. It keeps its pixels packed; they are unpacked to go to the device
/// when they are drawn, also after the device was lost.
class Texture {
public:
    static std::shared_ptr<Texture> fromPixels(const classic::Pixels& pixels);
    /// Packs the pixels on another thread meanwhile, which is what a bake of many frames wants.
    static std::shared_ptr<Texture> fromPixels(classic::Pixels&& pixels);

    /// The size of the pixels, whatever the frame.
    int width() const { return _size.width; }
    int height() const { return _size.height; }

    /// The larger picture that this one was trimmed from, in this one's coordinates: an image draws the
    /// pixels at (-frame.x, -frame.y) and takes the frame's size as its own.
    const std::optional<Rect>& frame() const { return _frame; }
    void setFrame(const Rect& frame) { _frame = frame; }

    /// What an image of it shows; null once disposed.
    const std::shared_ptr<PackedPixels>& source() const { return _pixels; }
    /// Unpacked anew for the caller; null once disposed.
    std::shared_ptr<const classic::Pixels> pixels() const;
    /// Frees the pixels. Images that still have the texture show nothing.
    void dispose() { _pixels.reset(); }

private:
    static std::shared_ptr<Texture> holding(Size size, std::shared_ptr<PackedPixels> pixels);

    std::shared_ptr<PackedPixels> _pixels;
    Size _size;
    std::optional<Rect> _frame;
};

}  // namespace platform::gpu
