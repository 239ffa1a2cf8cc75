#pragma once

#include "game/objects/SwitchedObject.h"

namespace game {

/// A loose wheel whose motor a tap switches on and off.
class Cogwheel final : public SwitchedObject {
public:
    /// Direction 1 turns clockwise and rolls to the right; -1 the other way.
    explicit Cogwheel(Point position, int direction = -1);

    void Destroy() override;
    void Update() override;
    void mouseDown() override;

private:
    void onSettled(ZelActor& actor) override;
    void stopSound();

    int _direction;
};

}  // namespace game
