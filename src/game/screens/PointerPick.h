#pragma once

#include "platform/runtime/Geometry.h"

namespace game {

/// Hands a tap to the nearest object that can be touched. A finger is blunt, so it need not hit.
///
/// A pointer that is held, or moves across both axes, counts as a tap again only seven frames after the last
/// pick, so that it does not act on every frame. A fresh press does not wait: it is picked on its frame, as
/// long as it began after the level was built.
class PointerPick {
public:
    /// Ignores the pointer for the next few frames, and any press that has begun so far.
    void restart();
    /// Once a frame.
    void update();

private:
    /// Frames since the last pick.
    int _delayInput = 0;
    platform::Point _lastMousePos;
    unsigned _pressesBefore = 0;
};

}  // namespace game
