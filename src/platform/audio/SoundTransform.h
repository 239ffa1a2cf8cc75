#pragma once

namespace platform {

struct SoundTransform {
    /// 0 is silent, 1 as recorded.
    double volume = 1;
    /// From -1, left only, to 1, right only.
    double pan = 0;

    bool operator==(const SoundTransform&) const = default;
};

}  // namespace platform
