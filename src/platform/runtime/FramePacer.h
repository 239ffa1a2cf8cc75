#pragma once

#include "platform/runtime/Clock.h"

namespace platform {

/// Decides when each frame is due and how long it reads.
///
/// A frame lasts a whole number of milliseconds, rounded down. So one that comes on time reads as its full
/// rate even through a truncated 1 / passed time, and frames keep step with the app's millisecond timers.
class FramePacer {
public:
    explicit FramePacer(Duration now) : _beat(now), _lastBeginning(now) {}

    /// The moment of the next frame at `frameRate` frames a second.
    Duration scheduleFrame(double frameRate);
    /// Puts off the frame that is scheduled next, without making it read any longer.
    void rest(Duration time) { _beat += time; }
    /// The passed time of the frame that begins `now`: its planned length, unless it is truly late.
    Duration beginFrame(Duration now);

private:
    Duration _beat;
    Duration _lastBeginning;
    Duration _period{0};
};

}  // namespace platform
