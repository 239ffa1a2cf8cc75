#pragma once

#include "platform/runtime/Geometry.h"

namespace game {

/// Hands a tap to the nearest object that can be touched. A finger is blunt, so it need not hit.
class PointerPick {
public:
    /// Ignores the pointer for the next few frames.
    void restart() { _delayInput = 0; }
    /// Once a frame.
    void update();

private:
    /// Frames since the last pick.
    int _delayInput = 0;
    platform::Point _lastMousePos;
};

}  // namespace game
