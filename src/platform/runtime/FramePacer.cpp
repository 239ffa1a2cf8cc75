#include "platform/runtime/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/runtime/Text.h"

namespace platform {
namespace {

constexpr int kShortestFrameMs = 1;
constexpr int kLongestFrameMs = 1000;

}  // namespace

Duration FramePacer::scheduleFrame(double frameRate) {
    const int milliseconds = frameRate > 0 ? toInt32(1000 / frameRate) : kLongestFrameMs;
    _period = std::chrono::milliseconds(std::clamp(milliseconds, kShortestFrameMs, kLongestFrameMs));
    _beat += _period;
    return _beat;
}

Duration FramePacer::beginFrame(Duration now) {
    const Duration interval = now - std::exchange(_lastBeginning, now);
    const Duration tolerance = _period / 2;
    if (now - _beat <= tolerance) return _period;

    // Lost time is not caught up with. The tolerance stays used up, though, so that on a machine that cannot
    // keep up every frame reads as slow, not just one in a few.
    _beat = now - tolerance;
    return std::max(interval, _period);
}

}  // namespace platform
