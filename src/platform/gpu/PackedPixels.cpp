#include "platform/gpu/PackedPixels.h"

#include <deque>

#include <lz4.h>

#include "platform/classic/Pixels.h"
#include "platform/runtime/Runtime.h"

namespace platform::gpu {
namespace {

/// How much may stay unpacked although no screen shows it: enough for the small loops of a level.
constexpr std::size_t kSpareBytes = std::size_t{8} << 20;

struct UnpackedPictures {
    std::deque<std::weak_ptr<PackedPixels>> newestFirst;
};

std::deque<std::weak_ptr<PackedPixels>>& unpackedPictures() {
    return Runtime::current().facility<UnpackedPictures>().newestFirst;
}

}  // namespace

PackedPixels::PackedPixels(const classic::Pixels& pixels) : _size{pixels.width(), pixels.height()} {
    const int byteCount = static_cast<int>(pixels.data().size_bytes());
    if (byteCount == 0) return;
    const int room = LZ4_compressBound(byteCount);
    const auto packed = std::make_unique_for_overwrite<char[]>(room);
    const int packedCount = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data().data()),
                                                 packed.get(), byteCount, room);
    _bytes.assign(packed.get(), packed.get() + packedCount);
}

std::shared_ptr<const classic::Pixels> PackedPixels::unpacked() {
    if (_unpacked) return _unpacked;
    dropSparePixels();
    const auto pixels = std::make_shared<classic::Pixels>(_size.width, _size.height);
    if (!_bytes.empty()) {
        LZ4_decompress_safe(_bytes.data(), reinterpret_cast<char*>(pixels->data().data()),
                            static_cast<int>(_bytes.size()), static_cast<int>(pixels->data().size_bytes()));
    }
    _unpacked = pixels;
    unpackedPictures().push_front(weak_from_this());
    return pixels;
}

void PackedPixels::dropSparePixels() {
    std::deque<std::weak_ptr<PackedPixels>>& pictures = unpackedPictures();
    std::size_t spareBytes = 0;
    for (std::weak_ptr<PackedPixels>& entry : pictures) {
        const auto picture = entry.lock();
        // A screen holds the pixels that it shows.
        if (!picture || picture->_unpacked.use_count() > 1) continue;
        spareBytes += picture->_unpacked->data().size_bytes();
        if (spareBytes <= kSpareBytes) continue;
        picture->_unpacked.reset();
        entry.reset();
    }
    std::erase_if(pictures, [](const auto& entry) { return entry.expired(); });
}

}  // namespace platform::gpu
