#pragma once

#include "game/objects/BasicObject.h"

namespace game {

/// An object that the player acts on. While it has a body, it takes the taps that land nearest to it.
class InteractiveObject : public BasicObject {
public:
    /// An object that reads the pointer by itself does nothing here, but still keeps the tap from others.
    virtual void mouseDown() {}
};

}  // namespace game
