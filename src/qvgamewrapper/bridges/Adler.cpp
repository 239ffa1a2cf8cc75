/*
 * Computes the checksum from two running sums, reduced once per block of at most `NMAX` bytes
 * instead of after each byte.
 */
#include "qvgamewrapper/bridges/Adler.h"

#include <algorithm>

namespace qvgamewrapper {

std::uint32_t Adler::checkSum(std::string_view buffer, std::size_t index, std::size_t length) {
    const std::string_view bytes =
        buffer.substr(std::min(index, buffer.size()), length == 0 ? buffer.size() : length);
    std::uint32_t sum1 = 1;
    std::uint32_t sum2 = 0;
    for (std::size_t block = 0; block < bytes.size(); block += NMAX) {
        for (const char byte : bytes.substr(block, NMAX)) {
            // Where `char` is signed, bytes from 128 up would be negative without the cast.
            sum1 += static_cast<std::uint8_t>(byte);
            sum2 += sum1;
        }
        sum1 %= BASE;
        sum2 %= BASE;
    }
    // For "a" (97) both sums are 98, which gives 0x00620062.
    return sum2 << 16 | sum1;
}

}  // namespace qvgamewrapper
