#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/runtime/Clock.h"

struct OggVorbis_File;

namespace platform {

struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Reads the samples of an Ogg Vorbis file in memory, which must outlive it.
class VorbisDecoder {
public:
    /// Throws std::runtime_error when the bytes are no such file.
    explicit VorbisDecoder(std::string_view bytes);
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    int sampleRate() const;
    Duration length() const;

    Duration position() const;
    void seek(Duration position);
    /// Fills the front of `samples` and returns how many it wrote; 0 at the end.
    std::size_t read(std::span<StereoSample> samples);

private:
    static std::size_t readBytes(void* buffer, std::size_t size, std::size_t count, void* self);
    static int seekBytes(void* self, std::int64_t offset, int origin);
    static long tellBytes(void* self);

    std::string_view _bytes;
    std::size_t _offset = 0;
    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace platform
