/*
 * Builds a weld joint at the second body's centre of mass and hands it to the base class, leaving
 * the given position unused.
 */
#include "game/objects/Pivot2.h"

namespace game {
namespace {

b2WeldJointDef weld(b2Body& bodyA, b2Body& bodyB) {
    b2WeldJointDef joint;
    joint.Initialize(&bodyA, &bodyB, bodyB.GetWorldCenter());
    return joint;
}

}  // namespace

Pivot2::Pivot2(Point /*position*/, double radians, platform::classic::MovieClip& clip, b2Body& bodyA,
               b2Body& bodyB)
    : JoiningPin(weld(bodyA, bodyB), radians, clip) {
    scene::smooth(*graphicsBody);
}

}  // namespace game
