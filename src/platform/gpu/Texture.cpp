#include "platform/gpu/Texture.h"

#include "platform/classic/Pixels.h"

namespace platform::gpu {

std::shared_ptr<Texture> Texture::fromPixels(classic::Pixels pixels) {
    auto texture = std::make_shared<Texture>();
    texture->_size = {pixels.width(), pixels.height()};
    texture->_pixels = std::make_shared<const classic::Pixels>(std::move(pixels));
    return texture;
}

}  // namespace platform::gpu
