#pragma once

#include "game/objects/BasicObject.h"

namespace game {

/// A pin that nails a balk to the background, free to swing about it.
class Pivot : public BasicObject {
public:
    Pivot(Point position, double radians, platform::classic::MovieClip& clip, b2Body& balk);

    void Update() override;

protected:
    /// `joint` has its settings, but as yet no bodies.
    Pivot(Point position, double radians, platform::classic::MovieClip& clip, b2Body& balk,
          b2RevoluteJointDef joint);

private:
    double _initAngle;
};

}  // namespace game
