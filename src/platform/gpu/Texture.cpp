/*
 * Pairs packed pixels with their size, which stays known after disposal; borrowed pixels are
 * packed before the call returns, while those given away may be packed on a worker.
 */
#include "platform/gpu/Texture.h"

#include <utility>

#include "platform/classic/Pixels.h"
#include "platform/gpu/PackedPixels.h"

namespace platform::gpu {

std::shared_ptr<Texture> Texture::fromPixels(const classic::Pixels& pixels) {
    return holding({pixels.width(), pixels.height()}, std::make_shared<PackedPixels>(pixels));
}

std::shared_ptr<Texture> Texture::fromPixels(classic::Pixels&& pixels) {
    // Read before the move, since the pixels then belong to the packing.
    const Size size{pixels.width(), pixels.height()};
    return holding(size, PackedPixels::packLater(std::move(pixels)));
}

std::shared_ptr<Texture> Texture::holding(Size size, std::shared_ptr<PackedPixels> pixels) {
    auto texture = std::make_shared<Texture>();
    texture->_size = size;
    texture->_pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<const classic::Pixels> Texture::pixels() const {
    return _pixels ? _pixels->pixels() : nullptr;
}

}  // namespace platform::gpu
