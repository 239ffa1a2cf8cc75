#pragma once

#include <future>
#include <memory>

#include "platform/runtime/Quad.h"

namespace platform::classic {
class Pixels;
}

namespace platform::gpu {

/// A picture that is kept compressed. The baked animations have thousands of frames, of which a screen shows
/// a few dozen; only those, and the ones that were shown last, are also on the device, and none is kept
/// unpacked.
class PackedPixels final : public PixelSource {
public:
    /// Packs them at once.
    explicit PackedPixels(const classic::Pixels& pixels);
    /// Packs them on a thread of the run's own while the caller goes on baking. The caller waits only when
    /// it is a few megabytes ahead. A process kept to one thread packs them at once.
    static std::shared_ptr<PackedPixels> packLater(classic::Pixels pixels);

    Size size() const override { return _size; }
    /// A new copy each time. It waits for the packing to end.
    std::shared_ptr<const classic::Pixels> pixels() const override;

private:
    class Packer;

    struct FreeBytes {
        void operator()(char* bytes) const;
    };
    using Bytes = std::unique_ptr<char[], FreeBytes>;

    explicit PackedPixels(Size size) : _size(size) {}
    /// Where pictures are packed before they are copied to a block of their own size. It is kept for the
    /// next, and the system gives it pages only as far as packing fills it.
    struct Room {
        Bytes bytes;
        int size = 0;
    };

    void pack(const classic::Pixels& pixels, Room& room);
    void awaitPacking() const;

    Size _size;
    Bytes _bytes;
    int _byteCount = 0;
    /// Valid until a packing on the worker has been waited for; the worker writes `_bytes` before it is
    /// ready.
    mutable std::future<void> _packing;
};

}  // namespace platform::gpu
