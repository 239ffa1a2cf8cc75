#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Geometry.h"

namespace platform::classic {

class DisplayObject;

/// An upright rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Every pixel that the rectangle touches.
    static PixelRect around(const Rect& rect);

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    Rect toRect() const;

    PixelRect united(const PixelRect& other) const;
    PixelRect intersected(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// An image in memory. Colours are passed as plain 0xAARRGGBB and stored premultiplied. Whatever part of
/// an operation lies outside an image is left out.
class Pixels {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxDecodedArea = 4096 * 4096;

    Pixels() = default;
    /// Throws std::length_error for a side that is negative or over `kMaxSide`.
    Pixels(int width, int height, std::uint32_t color = 0);

    /// Whether the bytes begin as a PNG or JPEG file does.
    static bool isPicture(std::string_view bytes);
    /// Throws std::runtime_error unless the bytes are a PNG or JPEG of at most `kMaxDecodedArea` pixels.
    static Pixels decode(std::string_view bytes);
    /// Writes a JPEG if the path ends in ".jpg" or ".jpeg", else a PNG. Throws std::runtime_error.
    void save(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    PixelRect rect() const { return {0, 0, _width, _height}; }

    /// Premultiplied ARGB words, row after row with no padding.
    std::span<const std::uint32_t> data() const { return _data; }
    std::span<std::uint32_t> data() { return _data; }

    std::uint32_t pixel(int x, int y) const;
    void fillRect(const PixelRect& area, std::uint32_t color);
    /// Replaces the pixels from (x, y) on with an area of another image.
    void copyPixels(const Pixels& source, const PixelRect& area, int x, int y);
    /// A new image of the area's size.
    Pixels cropped(const PixelRect& area) const;

    /// The rectangle around all pixels whose alpha is not 0; empty and at (0, 0) when there is none.
    PixelRect alphaBounds() const;

    /// Paints the object over the image. `transform` takes the place of the object's own, and its own
    /// alpha, visibility and mask are ignored.
    void draw(const DisplayObject& object, const Matrix& transform = {});
    /// Paints another image over this one, smoothed.
    void draw(const Pixels& source, const Matrix& transform = {});

    bool operator==(const Pixels&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _data;
};

}  // namespace platform::classic
