#pragma once

#include <numbers>

namespace game {

/// The space in which the game is laid out, in design units. It is fitted into the screen.
constexpr double kDesignWidth = 640;
constexpr double kDesignHeight = 480;

/// The game is made for this many frames a second.
constexpr int kFrameRate = 30;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace game
