#include "platform/gpu/Image.h"

#include <utility>
#include <vector>

namespace platform::gpu {

void Image::drawContent(const Placement& placement, std::vector<Quad>& quads) {
    auto pixels = _texture ? _texture->pixels() : nullptr;
    if (!pixels) return;
    Quad& quad = quads.emplace_back(Quad{std::move(pixels), placement, _smoothing});
    if (const auto& frame = _texture->frame())
        quad.placement.matrix = Matrix::translation(-frame->x, -frame->y).then(placement.matrix);
}

}  // namespace platform::gpu
