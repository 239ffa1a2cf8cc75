/*
 * Draws an image as a single quad, or as nothing while it has no texture or the texture no source.
 */
#include "platform/gpu/Image.h"

#include <vector>

#include "platform/gpu/PackedPixels.h"

namespace platform::gpu {

void Image::drawContent(const Placement& placement, std::vector<Quad>& quads) {
    if (!_texture || !_texture->source()) return;
    Quad& quad = quads.emplace_back(Quad{_texture->source(), placement, _smoothing});
    // A frame with x = -5 shifts the picture 5 to the right.
    if (const auto& frame = _texture->frame())
        quad.placement.matrix = Matrix::translation(-frame->x, -frame->y).then(placement.matrix);
}

}  // namespace platform::gpu
