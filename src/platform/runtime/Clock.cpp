/*
 * Tells the time and waits, either by the steady clock counted from `_start` or by a stored number
 * that waiting alone moves.
 */
#include "platform/runtime/Clock.h"

#include <algorithm>
#include <thread>

namespace platform {

Duration Clock::now() const {
    if (isVirtual()) return _virtualNow;
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - _start);
}

void Clock::waitUntil(Duration moment) {
    if (isVirtual()) {
        // A moment already past leaves virtual time as it is, so it never runs backwards.
        _virtualNow = std::max(_virtualNow, moment);
    } else {
        std::this_thread::sleep_until(_start + moment);
    }
}

}  // namespace platform
