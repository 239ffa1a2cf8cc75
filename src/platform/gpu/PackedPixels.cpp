#include "platform/gpu/PackedPixels.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

#include <lz4.h>

#include "platform/classic/Pixels.h"
#include "platform/gpu/PackFile.h"
#include "platform/runtime/Parallel.h"
#include "platform/runtime/Runtime.h"

namespace platform::gpu {
namespace {

/// How far ahead of the packing a bake may run: more would only hold more memory.
constexpr std::size_t kMostBytesAhead = std::size_t{4} << 20;

/// Left as it is, so that the system gives pages only to what is written.
char* allocate(int byteCount) {
    auto* bytes = static_cast<char*>(std::malloc(static_cast<std::size_t>(byteCount)));
    if (bytes == nullptr) throw std::bad_alloc();
    return bytes;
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
                job.target->pack(job.pixels, _room);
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
    Room _room;
    bool _isEnding = false;
    std::thread _thread;  // last, so that it starts after the rest is made
};

PackedPixels::PackedPixels(Size size) : _size(size), _file(PackFile::ofRun()) {}

PackedPixels::PackedPixels(const classic::Pixels& pixels)
    : PackedPixels(Size{pixels.width(), pixels.height()}) {
    Room room;
    pack(pixels, room);
}

PackedPixels::~PackedPixels() {
    if (_offset) _file->release(*_offset, _byteCount);
}

std::shared_ptr<PackedPixels> PackedPixels::packLater(classic::Pixels pixels) {
    if (isKeptToOneThread()) return std::make_shared<PackedPixels>(pixels);
    std::shared_ptr<PackedPixels> packed(new PackedPixels(Size{pixels.width(), pixels.height()}));
    Runtime::current().facility<Packer>().add(packed, std::move(pixels));
    return packed;
}

void PackedPixels::FreeBytes::operator()(char* bytes) const {
    std::free(bytes);
}

// Packed into a room that is kept for the next picture, and then copied to a block of their own size: a room
// shrunk in place would leave its end as a hole between the packed pictures, which few blocks fit.
void PackedPixels::pack(const classic::Pixels& pixels, Room& room) {
    const int byteCount = static_cast<int>(pixels.data().size_bytes());
    if (byteCount == 0) return;
    const int bound = LZ4_compressBound(byteCount);
    if (room.size < bound) {
        room.bytes.reset(allocate(bound));
        room.size = bound;
    }
    _byteCount = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data().data()), room.bytes.get(),
                                      byteCount, bound);
    if (_file) {
        _offset = _file->write({room.bytes.get(), static_cast<std::size_t>(_byteCount)});
        if (_offset) return;
    }
    _bytes.reset(allocate(_byteCount));
    std::memcpy(_bytes.get(), room.bytes.get(), static_cast<std::size_t>(_byteCount));
}

std::shared_ptr<const classic::Pixels> PackedPixels::pixels() const {
    awaitPacking();
    auto pixels = std::make_shared<classic::Pixels>(_size.width, _size.height);
    if (_byteCount == 0) return pixels;
    Bytes read;
    if (_offset) {
        read.reset(allocate(_byteCount));
        _file->read(*_offset, {read.get(), static_cast<std::size_t>(_byteCount)});
    }
    const std::span<std::uint32_t> unpacked = pixels->data();
    const int unpackedCount = static_cast<int>(unpacked.size_bytes());
    if (LZ4_decompress_safe(read ? read.get() : _bytes.get(), reinterpret_cast<char*>(unpacked.data()),
                            _byteCount, unpackedCount) != unpackedCount)
        throw std::runtime_error("a packed picture was damaged");
    return pixels;
}

void PackedPixels::awaitPacking() const {
    if (_packing.valid()) _packing.get();
}

}  // namespace platform::gpu
