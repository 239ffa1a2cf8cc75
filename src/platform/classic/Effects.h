#pragma once

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Pixels.h"

namespace platform::classic {

/// Keeps of each pixel as much as the mask, an image of the same size, covers.
void applyMask(Pixels& image, const Pixels& mask);

/// How many pixels a glow reaches beyond its object.
int glowMargin(const GlowFilter& glow);
/// The halo alone, in an image of the same size.
Pixels glowOf(const Pixels& image, const GlowFilter& glow);

}  // namespace platform::classic
