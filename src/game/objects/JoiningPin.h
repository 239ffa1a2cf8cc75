#pragma once

#include "game/objects/BasicObject.h"
#include "game/physics/Joint.h"

namespace game {

/// A pin between two balks. It has no body: its picture rides on the joint and turns with the second balk.
class JoiningPin : public BasicObject {
public:
    void Destroy() override;
    void Update() override;

protected:
    JoiningPin(const b2JointDef& joint, double radians, platform::classic::MovieClip& clip);

private:
    /// In metres.
    virtual b2Vec2 anchor(const Joint& joint) const = 0;

    Joint _joint;
    /// The picture's angle against the second balk.
    double _initAngle;
};

}  // namespace game
