#pragma once

#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Quad.h"

namespace platform {

/// Something that takes part in the frames and is drawn beneath the classic stage.
class ScreenLayer {
public:
    virtual void advance(Duration passedTime) = 0;
    /// Appends what the layer shows, bottom first.
    virtual void draw(const Matrix& stageToScreen, std::vector<Quad>& quads) = 0;

protected:
    virtual ~ScreenLayer() = default;
};

}  // namespace platform
