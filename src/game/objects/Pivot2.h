#pragma once

#include "game/objects/JoiningPin.h"

namespace game {

/// A pin that welds two balks into one piece. Wherever it is placed, it holds them at the second's centre.
class Pivot2 final : public JoiningPin {
public:
    Pivot2(Point position, double radians, platform::classic::MovieClip& clip, b2Body& bodyA, b2Body& bodyB);

private:
    b2Vec2 anchor(const Joint& joint) const override { return joint->GetAnchorA(); }
};

}  // namespace game
