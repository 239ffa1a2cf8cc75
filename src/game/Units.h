#pragma once

#include <numbers>

namespace game {

/// The space in which the game is laid out, in design units. It is fitted into the screen.
constexpr double kDesignWidth = 640;
constexpr double kDesignHeight = 480;

/// Whether a point at this x lies beyond the left or the right side of the layout, where a 4:3 screen
/// shows nothing.
constexpr bool isBeyondASide(double x) {
    return x < 0 || x > kDesignWidth;
}

/// The game is made for this many frames a second.
constexpr int kFrameRate = 30;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace game
