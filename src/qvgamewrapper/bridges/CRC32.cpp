/*
 * Computes the checksum a byte at a time through a 256-entry table built at compile time.
 */
#include "qvgamewrapper/bridges/CRC32.h"

#include <array>

namespace qvgamewrapper {
namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;

// Each entry is its index after eight shift steps: 128 shifts down to 1 in seven, and the eighth
// yields the polynomial itself.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t entry = n;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry >> 1) ^ ((entry & 1) != 0 ? kReflectedPolynomial : 0);
        table[n] = entry;
    }
    return table;
}

constexpr auto crcTable = makeCrcTable();

}  // namespace

void CRC32::update(std::string_view bytes) {
    // Undoes the inversion made at the end of the previous call, so two buffers give the same
    // value as one joined buffer.
    std::uint32_t value = ~_crc;
    for (const char byte : bytes)
        value = crcTable[(value ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (value >> 8);
    _crc = ~value;
}

}  // namespace qvgamewrapper
