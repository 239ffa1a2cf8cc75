#include "platform/runtime/Timer.h"

#include <utility>

#include "platform/runtime/Runtime.h"

namespace platform {

Timer::Timer(Duration delay, Mode mode, Callback<void()> onTick)
    : _delay(delay), _mode(mode), _onTick(std::move(onTick)) {}

void Timer::start() {
    if (_isRunning) return;
    EventLoop& loop = Runtime::current().loop();
    _isRunning = true;
    _due = loop.clock().now() + _delay;
    loop.schedule(_due, _task);
}

void Timer::stop() {
    // The task of a stopped domain will never run, and its loop may be gone.
    if (_isRunning && _task) Runtime::current().loop().cancel(_task);
    _isRunning = false;
}

void Timer::tick() {
    _isRunning = _mode == Mode::repeating;
    if (_isRunning) {
        // Ticks keep their beat; those missed during a long task are dropped, not caught up with.
        EventLoop& loop = Runtime::current().loop();
        const Duration now = loop.clock().now();
        _due = _due + _delay > now ? _due + _delay : now + _delay;
        loop.schedule(_due, _task);
    }
    _onTick();
}

}  // namespace platform
