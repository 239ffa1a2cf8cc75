#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/NetworkInterface.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Geometry.h"

namespace platform {

constexpr int kShortestScreenSide = 64;
constexpr int kLongestScreenSide = 8192;

constexpr bool isUsableScreenSize(Size size) {
    return size.width >= kShortestScreenSide && size.width <= kLongestScreenSide &&
           size.height >= kShortestScreenSide && size.height <= kLongestScreenSide;
}

/// How one run of the app is set up.
struct RuntimeOptions {
    /// A finger has a position only while it is down; a mouse always has one.
    enum class Pointer : std::uint8_t { touch, mouse };

    /// On the virtual clock there is no window and no sound device.
    Clock::Kind clock = Clock::Kind::virtualTime;
    /// Without one, each run draws different random numbers.
    std::optional<std::uint64_t> seed;
    Size screenSize{1280, 720};
    /// Fill the display, whose size then takes the place of `screenSize`.
    bool isFullScreen = false;
    Pointer pointer = Pointer::touch;
    bool offersSecondWindow = false;

    /// Where the app's own files lie, and where it may write.
    std::string appDirectory;
    std::string storageDirectory;
    /// The XML text of the application descriptor.
    std::string descriptor;
    /// Takes the place of the machine's network interfaces.
    std::optional<std::vector<NetworkInterface>> networkInterfaces;

    /// Receives each line of the trace channel.
    std::function<void(std::string_view)> onTrace;
    /// Receives each error that no code caught. Without it they go to standard error.
    std::function<void(const std::exception&)> onUncaughtError;
};

}  // namespace platform
