#pragma once

#include "platform/runtime/Geometry.h"

namespace platform::gpu {

/// The largest rectangle of `shape`'s proportions that lies within `area`, centred in it. A pixel-perfect
/// fit scales only by a whole number or by one over a whole number.
Rect fitShowAll(const Rect& shape, const Rect& area, bool isPixelPerfect = false);

}  // namespace platform::gpu
