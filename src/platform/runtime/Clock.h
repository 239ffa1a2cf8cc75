#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// A length of time, or a moment counted from the start of the run.
using Duration = std::chrono::microseconds;

/// The one clock that drives the program. A virtual clock stands still while code runs and skips every
/// wait, so a run takes only as long as its work and always goes the same way.
class Clock {
public:
    enum class Kind : std::uint8_t { real, virtualTime };

    explicit Clock(Kind kind) : _kind(kind) {}

    bool isVirtual() const { return _kind == Kind::virtualTime; }
    Duration now() const;
    void waitUntil(Duration moment);

private:
    Kind _kind;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    Duration _virtualNow{0};
};

}  // namespace platform
