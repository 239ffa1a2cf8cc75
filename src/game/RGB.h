#pragma once

#include <cstdint>

namespace game {

/// The 24-bit colour of three 8-bit components.
constexpr std::uint32_t RGB(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r << 16U | g << 8U | b;
}

constexpr std::uint32_t kBlack = RGB(0, 0, 0);
constexpr std::uint32_t kWhite = RGB(255, 255, 255);
constexpr std::uint32_t kYellow = RGB(255, 255, 0);

}  // namespace game
