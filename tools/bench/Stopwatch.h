#pragma once

#include <chrono>
#include <utility>

namespace bench {

/// Measures real time, whichever clock the run is on.
class Stopwatch {
public:
    /// The seconds since the last lap, or since the watch was made.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(_lapStart, now)).count();
    }

private:
    std::chrono::steady_clock::time_point _lapStart = std::chrono::steady_clock::now();
};

}  // namespace bench
