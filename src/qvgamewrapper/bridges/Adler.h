#pragma once

#include <cstdint>
#include <string_view>

namespace qvgamewrapper {

/// The Adler-32 checksum of RFC 1950.
class Adler {
public:
    static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
    /// A stretch that reaches past the end is cut; a length of 0 means up to the end.
    static std::uint32_t checkSum(std::string_view buffer, std::size_t index = 0, std::size_t length = 0);

private:
    static constexpr std::uint32_t BASE = 65521;
    /// The most bytes that the sums can take without overflowing.
    static constexpr std::size_t NMAX = 5552;
};

}  // namespace qvgamewrapper
