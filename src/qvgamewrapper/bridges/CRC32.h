#pragma once

#include <cstdint>
#include <string_view>

namespace qvgamewrapper {

/// The standard CRC-32 (ISO-HDLC), continued over any number of buffers.
class CRC32 {
public:
    void reset() { _crc = 0; }
    void update(std::string_view bytes);
    void writeString(std::string_view text) { update(text); }
    std::uint32_t getValue() const { return _crc; }

private:
    std::uint32_t _crc = 0;
};

}  // namespace qvgamewrapper
