#pragma once

#include "platform/runtime/Event.h"

namespace platform::gpu {

/// Comes once a frame to every listening object on the stage of a started display, visible or not.
class EnterFrameEvent : public Event {
public:
    static constexpr EventType<EnterFrameEvent> kEnterFrame{"enterFrame"};

    explicit EnterFrameEvent(double passedTime) : Event(kEnterFrame), _passedTime(passedTime) {}

    /// Seconds since the frame before.
    double passedTime() const { return _passedTime; }

private:
    double _passedTime;
};

}  // namespace platform::gpu
