#pragma once

#include "game/objects/InteractiveObject.h"

namespace game {

/// A block of cloud, solid until a tap dispels it.
class ZBox final : public InteractiveObject {
public:
    ZBox(Point position, double radians);

    void mouseDown() override;

private:
    void onEnd(ZelActor& actor);
};

}  // namespace game
