#pragma once

#include "game/objects/JoiningPin.h"

namespace game {

/// A pin that hinges two balks to each other.
class PivotFree final : public JoiningPin {
public:
    PivotFree(Point position, double radians, platform::classic::MovieClip& clip, b2Body& bodyA,
              b2Body& bodyB);

private:
    b2Vec2 anchor(const Joint& joint) const override { return joint->GetAnchorB(); }
};

}  // namespace game
