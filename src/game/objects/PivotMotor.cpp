/*
 * Prepares a revolute joint with its motor on, for the base constructor to complete with bodies
 * and an anchor.
 */
#include "game/objects/PivotMotor.h"

#include "game/Units.h"

namespace game {
namespace {

/// Newton metres.
constexpr float kMaxTorque = 300;

b2RevoluteJointDef motorJoint(int degreesPerSecond) {
    b2RevoluteJointDef joint;
    joint.enableMotor = true;
    joint.maxMotorTorque = kMaxTorque;
    // Box2D takes radians a second, so 90 degrees becomes about 1.57.
    joint.motorSpeed = static_cast<float>(toRadians(degreesPerSecond));
    return joint;
}

}  // namespace

PivotMotor::PivotMotor(Point position, double radians, platform::classic::MovieClip& clip, b2Body& balk,
                       int degreesPerSecond)
    : Pivot(position, radians, clip, balk, motorJoint(degreesPerSecond)) {}

}  // namespace game
