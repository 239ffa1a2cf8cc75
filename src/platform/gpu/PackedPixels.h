#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Geometry.h"

namespace platform::classic {
class Pixels;
}

namespace platform::gpu {

/// A picture that is kept compressed. The baked animations have thousands of frames, of which a screen shows
/// a few dozen; only those, and the ones that were shown last, are also held as pixels and on the device.
class PackedPixels : public std::enable_shared_from_this<PackedPixels> {
public:
    explicit PackedPixels(const classic::Pixels& pixels);

    /// The same object for as long as anyone else holds it.
    std::shared_ptr<const classic::Pixels> unpacked();

private:
    static void dropSparePixels();

    Size _size;
    std::vector<char> _bytes;
    std::shared_ptr<const classic::Pixels> _unpacked;
};

}  // namespace platform::gpu
