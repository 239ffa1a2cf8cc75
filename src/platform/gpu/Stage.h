#pragma once

#include "platform/gpu/EnterFrameEvent.h"
#include "platform/gpu/Sprite.h"

namespace platform::gpu {

/// The top of a display's tree. Its size, in its own units, is stretched over the display's viewport.
/// While the display is started it also hears the classic stage's key events and pointer moves.
class Stage final : public Sprite {
public:
    double stageWidth() const { return _stageWidth; }
    void setStageWidth(double width) { _stageWidth = width; }
    double stageHeight() const { return _stageHeight; }
    void setStageHeight(double height) { _stageHeight = height; }

    /// Sends an enter-frame event to the objects that are listening as it begins.
    void broadcastEnterFrame(double passedTime);

private:
    double _stageWidth = 0;
    double _stageHeight = 0;
    Objects _listening;  // empty between frames; kept for its capacity
};

}  // namespace platform::gpu
