/*
 * Holds the arithmetic of whole-pixel rectangles and of images whose colours are stored
 * premultiplied. Single colours are converted on the way in and out, while copying, cropping and
 * measuring work on the stored words directly. Filling and copying first clip their area to the
 * image, and their loops then index without further checks. Drawing is handed to a painter set up
 * on the image.
 */
#include "platform/classic/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/classic/Painter.h"
#include "platform/classic/Renderer.h"
#include "platform/runtime/Text.h"

namespace platform::classic {
namespace {

// Far beyond any image, and small enough for sums of coordinates not to overflow.
constexpr int kMaxCoordinate = 1 << 28;

int toCoordinate(double value) {
    return std::clamp(toInt32(value), -kMaxCoordinate, kMaxCoordinate);
}

// Adding 127 rounds to the nearest: 0x80FF4000 becomes 0x80802000.
std::uint32_t premultiplied(std::uint32_t color) {
    const std::uint32_t alpha = color >> 24;
    const auto channel = [&](int shift) { return ((color >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Undoes `premultiplied` as far as rounding allows: 0x80802000 gives 0x80FF4000 again, but at low
// alpha the colour is coarse. The cap at 255 keeps a channel larger than its alpha from spilling
// into its neighbour.
std::uint32_t plain(std::uint32_t stored) {
    const std::uint32_t alpha = stored >> 24;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) {
        return std::min(((stored >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Comparing a row with itself, one pixel on, lets the C library's wide instructions do the scanning.
bool isBlank(const std::uint32_t* pixels, int count) {
    // The count is tested first because `alphaBounds` passes empty stretches, whose first pixel
    // may lie past the end of the data.
    return count == 0 ||
           (pixels[0] == 0 && std::memcmp(pixels, pixels + 1, (count - 1) * sizeof *pixels) == 0);
}

}  // namespace

// Rounds outwards: from 1.2 to 3.7 gives x = 1 and width 3. Anything empty becomes the zero
// rectangle, wherever it lay.
PixelRect PixelRect::around(const Rect& rect) {
    if (rect.isEmpty()) return {};
    const int left = toCoordinate(std::floor(rect.x));
    const int top = toCoordinate(std::floor(rect.y));
    return {left, top, toCoordinate(std::ceil(rect.right())) - left,
            toCoordinate(std::ceil(rect.bottom())) - top};
}

Rect PixelRect::toRect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
}

PixelRect PixelRect::united(const PixelRect& other) const {
    return around(toRect().united(other.toRect()));
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    return around(toRect().intersected(other.toRect()));
}

Pixels::Pixels(int width, int height, std::uint32_t color) : _width(width), _height(height) {
    // This must come before the resize, where a negative side would turn into a huge unsigned one.
    // The limit also keeps `y * _width + x` within an int, at no more than 2^28.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw std::length_error("An image cannot be " + std::to_string(width) + " by " +
                                std::to_string(height) + " pixels.");
    }
    _data.resize(static_cast<std::size_t>(width) * height);
    // A colour with alpha 0 is stored as 0, which the resize has already written.
    if (color >> 24 != 0) fillRect(rect(), color);
}

std::uint32_t Pixels::pixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < _width && y < _height ? plain(_data[y * _width + x]) : 0;
}

// Replaces pixels and does not blend, so a colour with alpha 0 clears the area.
void Pixels::fillRect(const PixelRect& area, std::uint32_t color) {
    const PixelRect inside = area.intersected(rect());
    const std::uint32_t stored = premultiplied(color);
    for (int y = inside.y; y < inside.bottom(); ++y) {
        std::fill_n(&_data[y * _width + inside.x], inside.width, stored);
    }
}

void Pixels::copyPixels(const Pixels& source, const PixelRect& area, int x, int y) {
    // Source and target rows could overlap, and pixels would be overwritten before they were read.
    // The copy avoids that.
    if (&source == this) return copyPixels(Pixels(source), area, x, y);
    const int shiftX = x - area.x;
    const int shiftY = y - area.y;
    // The last rectangle is this image in the source's coordinates. With area.x = 10 and x = -3 it
    // begins at 13, so the columns 10 to 12 are dropped.
    const PixelRect from = area.intersected(source.rect()).intersected({-shiftX, -shiftY, _width, _height});
    for (int row = from.y; row < from.bottom(); ++row) {
        std::copy_n(&source._data[row * source._width + from.x], from.width,
                    &_data[(row + shiftY) * _width + from.x + shiftX]);
    }
}

Pixels Pixels::cropped(const PixelRect& area) const {
    Pixels part(area.width, area.height);
    part.copyPixels(*this, area, 0, 0);
    return part;
}

// The bounds only widen, so later rows are searched just outside them. If the first inked row
// covers columns 3 to 5, the next is searched in 0 to 2 and from 6 on.
PixelRect Pixels::alphaBounds() const {
    int left = _width, right = 0, top = _height, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const std::uint32_t* row = _data.data() + y * _width;
        if (isBlank(row, _width)) continue;
        top = std::min(top, y);
        bottom = y + 1;
        const auto isInked = [](std::uint32_t stored) { return stored != 0; };
        if (!isBlank(row, left)) left = static_cast<int>(std::find_if(row, row + left, isInked) - row);
        if (!isBlank(row + right, _width - right)) {
            // No lower limit is needed: the test above has found ink at or after the old `right`.
            right = _width;
            while (!isInked(row[right - 1])) --right;
        }
    }
    return top < bottom ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

void Pixels::draw(const DisplayObject& object, const Matrix& transform) {
    Painter painter(*this);
    Renderer::paint(painter, object, transform);
}

void Pixels::draw(const Pixels& source, const Matrix& transform) {
    Painter painter(*this);
    painter.setTransform(transform);
    painter.paintPicture(source);
}

}  // namespace platform::classic
