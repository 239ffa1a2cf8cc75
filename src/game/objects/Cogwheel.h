#pragma once

#include "game/objects/SwitchedObject.h"

namespace game {

/// A loose wheel whose motor a tap switches on and off.
class Cogwheel final : public SwitchedObject {
public:
    /// The motor's speed, in radians per second.
    static constexpr float angVelocity = 2.3F;

    explicit Cogwheel(Point position, int direction = -1);

    void Destroy() override;
    void Update() override;
    void mouseDown() override;

    /// 1 turns clockwise and rolls to the right; -1 the other way.
    const int direction;

private:
    void onSettled(ZelActor& actor) override;
    void stopSound();
};

}  // namespace game
