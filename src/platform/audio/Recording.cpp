/*
 * Opens a decoder on the bytes once, to measure their length.
 */
#include "platform/audio/Recording.h"

#include <utility>

#include "platform/audio/VorbisDecoder.h"

namespace platform {

// The decoder reads the member, so `_bytes` must stay declared before `_length`.
Recording::Recording(std::string bytes) : _bytes(std::move(bytes)), _length(VorbisDecoder(_bytes).length()) {}

}  // namespace platform
