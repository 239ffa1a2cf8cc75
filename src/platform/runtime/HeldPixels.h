#pragma once

#include <memory>

#include "platform/runtime/Quad.h"

namespace platform {

/// Pixels that are shown as they are, unpacked all along: small ones such as text.
class HeldPixels final : public PixelSource {
public:
    explicit HeldPixels(classic::Pixels pixels);

    Size size() const override { return _size; }
    std::shared_ptr<const classic::Pixels> pixels() const override { return _pixels; }

private:
    std::shared_ptr<const classic::Pixels> _pixels;
    Size _size;
};

}  // namespace platform
