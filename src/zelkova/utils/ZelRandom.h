#pragma once

#include <algorithm>
#include <cstdint>

namespace zelkova {

/// The 32-bit xorshift generator behind `ZelMath`.
class ZelRandom {
public:
    static constexpr double kMaxState = 4294967295;

    /// A state of 0 would stay 0 for ever, so that seed counts as 1.
    explicit ZelRandom(std::uint32_t seed) : _state(std::max(seed, 1U)) {}

    /// Above 0, and up to 1 inclusive.
    double next() {
        _state ^= _state << 21;
        _state ^= _state >> 3;
        _state ^= _state << 4;
        return _state * MAX_RATIO;
    }

    /// From `min` to `max`, both included.
    int nextInt(int min, int max) {
        const auto offset = static_cast<std::int64_t>(next() * (1.0 + max - min));
        return static_cast<int>(std::min<std::int64_t>(min + offset, max));
    }

private:
    static constexpr double MAX_RATIO = 1 / kMaxState;

    std::uint32_t _state;
};

}  // namespace zelkova
