#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>

#include "platform/runtime/Quad.h"

namespace platform::classic {
class Pixels;
}

namespace platform::gpu {

class PackFile;

/// A picture that is kept compressed. The baked animations have thousands of frames, of which a screen shows
/// a few dozen; only those, and the ones that were shown last, are also on the device, and none is kept
/// unpacked. The packed bytes wait in the run's `PackFile`, or in memory when there is none or it is full.
class PackedPixels final : public PixelSource {
public:
    /// Packs them at once.
    explicit PackedPixels(const classic::Pixels& pixels);
    PackedPixels(const PackedPixels&) = delete;
    PackedPixels& operator=(const PackedPixels&) = delete;
    ~PackedPixels() override;
    /// Packs them on a thread of the run's own while the caller goes on baking. The caller waits only when
    /// it is a few megabytes ahead. A process kept to one thread packs them at once.
    static std::shared_ptr<PackedPixels> packLater(classic::Pixels pixels);

    Size size() const override { return _size; }
    /// A new copy each time. It waits for the packing to end, and throws if the bytes cannot be read back.
    std::shared_ptr<const classic::Pixels> pixels() const override;

private:
    class Packer;

    struct FreeBytes {
        void operator()(char* bytes) const;
    };
    using Bytes = std::unique_ptr<char[], FreeBytes>;

    explicit PackedPixels(Size size);
    /// Where pictures are packed before they go to the file or to a block of their own size. It is kept for
    /// the next, and the system gives it pages only as far as packing fills it.
    struct Room {
        Bytes bytes;
        int size = 0;
    };

    void pack(const classic::Pixels& pixels, Room& room);
    void awaitPacking() const;

    Size _size;
    std::shared_ptr<PackFile> _file;
    /// Where the bytes lie in the file, if it took them; or else they are in memory.
    std::optional<std::int64_t> _offset;
    Bytes _bytes;
    int _byteCount = 0;
    /// Valid until a packing on the worker has been waited for; the worker writes the bytes before it is
    /// ready.
    mutable std::future<void> _packing;
};

}  // namespace platform::gpu
