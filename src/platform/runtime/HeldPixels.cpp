/*
 * Moves the given pixels into shared read-only storage, then takes the size from there, since the
 * argument has been moved from.
 */
#include "platform/runtime/HeldPixels.h"

#include <memory>
#include <utility>

#include "platform/classic/Pixels.h"

namespace platform {

HeldPixels::HeldPixels(classic::Pixels pixels)
    : _pixels(std::make_shared<const classic::Pixels>(std::move(pixels))),
      _size{_pixels->width(), _pixels->height()} {}

}  // namespace platform
