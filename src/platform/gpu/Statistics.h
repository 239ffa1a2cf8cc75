#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/HeldPixels.h"

namespace platform::gpu {

/// A display's panel of figures, written anew every second.
class Statistics {
public:
    void advance(Duration passedTime);
    /// Appends the panel to the quads of the frame, which it counts.
    void draw(const Placement& placement, std::vector<Quad>& quads);

private:
    Duration _time{0};
    int _frames = 0;
    double _frameRate = 0;
    std::shared_ptr<const HeldPixels> _panel;
};

}  // namespace platform::gpu
