#include "platform/gpu/PackedPixels.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <lz4.h>

#include "platform/classic/Pixels.h"
#include "platform/runtime/Runtime.h"

namespace platform::gpu {
namespace {

/// How much may stay unpacked although no screen shows it: enough for the small loops of a level.
constexpr std::size_t kSpareBytes = std::size_t{8} << 20;
/// How far ahead of the packing a bake may run: more would only hold more memory.
constexpr std::size_t kMostBytesAhead = std::size_t{4} << 20;

struct UnpackedPictures {
    std::deque<std::weak_ptr<PackedPixels>> newestFirst;
};

std::deque<std::weak_ptr<PackedPixels>>& unpackedPictures() {
    return Runtime::current().facility<UnpackedPictures>().newestFirst;
}

}  // namespace

/// One thread that packs pictures in the order they come. It finishes what it was given before the run ends.
class PackedPixels::Packer {
public:
    Packer() : _thread([this] { work(); }) {}

    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

    ~Packer() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    void add(std::shared_ptr<PackedPixels> target, classic::Pixels pixels) {
        std::promise<void> packed;
        target->_packing = packed.get_future();
        const std::size_t bytes = pixels.data().size_bytes();
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _bytesAhead == 0 || _bytesAhead + bytes <= kMostBytesAhead; });
        _bytesAhead += bytes;
        _jobs.push_back({std::move(target), std::move(pixels), std::move(packed)});
        lock.unlock();
        _changed.notify_all();
    }

private:
    struct Job {
        std::shared_ptr<PackedPixels> target;
        classic::Pixels pixels;
        std::promise<void> packed;
    };

    void work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [&] { return _isEnding || !_jobs.empty(); });
            if (_jobs.empty()) return;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            try {
                job.target->_bytes = pack(job.pixels);
                job.packed.set_value();
            } catch (...) {
                job.packed.set_exception(std::current_exception());
            }
            const std::size_t bytes = job.pixels.data().size_bytes();
            job = {};
            lock.lock();
            _bytesAhead -= bytes;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::size_t _bytesAhead = 0;  // of the pictures given and not yet packed
    bool _isEnding = false;
    std::thread _thread;  // last, so that it starts after the rest is made
};

PackedPixels::PackedPixels(const classic::Pixels& pixels)
    : _size{pixels.width(), pixels.height()}, _bytes(pack(pixels)) {}

std::shared_ptr<PackedPixels> PackedPixels::packLater(classic::Pixels pixels) {
    std::shared_ptr<PackedPixels> packed(new PackedPixels(Size{pixels.width(), pixels.height()}));
    Runtime::current().facility<Packer>().add(packed, std::move(pixels));
    return packed;
}

std::vector<char> PackedPixels::pack(const classic::Pixels& pixels) {
    const int byteCount = static_cast<int>(pixels.data().size_bytes());
    if (byteCount == 0) return {};
    const int room = LZ4_compressBound(byteCount);
    const auto packed = std::make_unique_for_overwrite<char[]>(room);
    const int packedCount = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data().data()),
                                                 packed.get(), byteCount, room);
    return {packed.get(), packed.get() + packedCount};
}

std::shared_ptr<const classic::Pixels> PackedPixels::unpacked() {
    if (_unpacked) return _unpacked;
    if (_packing.valid()) _packing.get();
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
