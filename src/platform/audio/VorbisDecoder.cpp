/*
 * Decodes an Ogg Vorbis file held in memory by giving vorbisfile callbacks that act on a byte view
 * and an offset. Opening, seeking and reading all go through these callbacks, so they share that
 * one offset. Lengths and positions are clamped before they become a `Duration`.
 */
#include "platform/audio/VorbisDecoder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

// Bounds on what a file may claim of itself.
constexpr int kMaxSampleRate = 192000;
constexpr Seconds kMaxLength = std::chrono::hours(24);

}  // namespace

VorbisDecoder::VorbisDecoder(std::string_view bytes)
    : _bytes(bytes), _file(std::make_unique<OggVorbis_File>()) {
    // vorbisfile keeps `this` for its callbacks, so the decoder must stay at one address. Without
    // a close callback, `ov_clear` frees only the library's own state.
    if (ov_open_callbacks(this, _file.get(), nullptr, 0, {readBytes, seekBytes, nullptr, tellBytes}) != 0) {
        throw std::runtime_error("The sound is not an Ogg Vorbis file.");
    }
}

VorbisDecoder::~VorbisDecoder() {
    ov_clear(_file.get());
}

int VorbisDecoder::sampleRate() const {
    return static_cast<int>(std::min<long>(ov_info(_file.get(), 0)->rate, kMaxSampleRate));
}

Duration VorbisDecoder::length() const {
    // vorbisfile reports failure as a negative number, which the clamp turns into 0.
    return std::chrono::round<Duration>(std::clamp(Seconds(ov_time_total(_file.get(), -1)), {}, kMaxLength));
}

Duration VorbisDecoder::position() const {
    return std::chrono::round<Duration>(std::clamp(Seconds(ov_time_tell(_file.get())), {}, kMaxLength));
}

void VorbisDecoder::seek(Duration position) {
    ov_time_seek(_file.get(), Seconds(position).count());
}

std::size_t VorbisDecoder::read(std::span<StereoSample> samples) {
    float** channels = nullptr;
    const long count = ov_read_float(_file.get(), &channels, static_cast<int>(samples.size()), nullptr);
    if (count <= 0) return 0;
    // A mono file has no second channel, so its only one serves both sides. The info is that of
    // the stream just read, since chained streams may differ in channels.
    const float* right = channels[ov_info(_file.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) samples[i] = {channels[0][i], right[i]};
    return count;
}

std::size_t VorbisDecoder::readBytes(void* buffer, std::size_t size, std::size_t count, void* self) {
    auto& decoder = *static_cast<VorbisDecoder*>(self);
    // `copy` throws when the offset lies beyond the end, which `seekBytes` prevents. At the end it
    // copies nothing, which vorbisfile takes as the end of the file.
    const std::size_t copied = decoder._bytes.copy(static_cast<char*>(buffer), size * count, decoder._offset);
    decoder._offset += copied;
    return copied / size;
}

int VorbisDecoder::seekBytes(void* self, std::int64_t offset, int origin) {
    auto& decoder = *static_cast<VorbisDecoder*>(self);
    const std::size_t base = origin == SEEK_SET   ? 0
                             : origin == SEEK_CUR ? decoder._offset
                                                  : decoder._bytes.size();
    // A negative offset wraps around: from 10, moving by -4 gives 6, but -20 gives a huge number
    // that the next check rejects.
    const std::size_t target = base + static_cast<std::size_t>(offset);
    if (target > decoder._bytes.size()) return -1;
    decoder._offset = target;
    return 0;
}

long VorbisDecoder::tellBytes(void* self) {
    return static_cast<long>(static_cast<VorbisDecoder*>(self)->_offset);
}

}  // namespace platform
