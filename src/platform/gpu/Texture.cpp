#include "platform/gpu/Texture.h"

#include "platform/classic/Pixels.h"
#include "platform/gpu/PackedPixels.h"

namespace platform::gpu {

std::shared_ptr<Texture> Texture::fromPixels(const classic::Pixels& pixels) {
    auto texture = std::make_shared<Texture>();
    texture->_size = {pixels.width(), pixels.height()};
    texture->_pixels = std::make_shared<PackedPixels>(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::fromPixels(classic::Pixels&& pixels) {
    auto texture = std::make_shared<Texture>();
    texture->_size = {pixels.width(), pixels.height()};
    texture->_pixels = PackedPixels::packLater(std::move(pixels));
    return texture;
}

std::shared_ptr<const classic::Pixels> Texture::pixels() const {
    return _pixels ? _pixels->unpacked() : nullptr;
}

}  // namespace platform::gpu
