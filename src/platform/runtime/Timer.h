#pragma once

#include <cstdint>

#include "platform/runtime/EventLoop.h"

namespace platform {

/// Calls a function after a delay, once or again and again, between frames. It stops when it is destroyed,
/// which its own function may do.
class Timer {
public:
    enum class Mode : std::uint8_t { once, repeating };

    Timer(Duration delay, Mode mode, Callback<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Does nothing while the timer runs.
    void start();
    void stop();

private:
    void tick();

    Duration _delay;
    Mode _mode;
    Callback<void()> _onTick;
    EventLoop::Task _task{[this] { tick(); }};
    Duration _due{0};
    bool _isRunning = false;
};

}  // namespace platform
