/*
 * Builds a revolute joint at the given position, converted from design units to metres, and leaves
 * creating and drawing it to the base class.
 */
#include "game/objects/PivotFree.h"

namespace game {
namespace {

b2RevoluteJointDef hinge(b2Body& bodyA, b2Body& bodyB, Point position) {
    b2RevoluteJointDef joint;
    joint.Initialize(&bodyA, &bodyB, PhysicsSystem::toMetres(position));
    return joint;
}

}  // namespace

PivotFree::PivotFree(Point position, double radians, platform::classic::MovieClip& clip, b2Body& bodyA,
                     b2Body& bodyB)
    : JoiningPin(hinge(bodyA, bodyB, position), radians, clip) {}

}  // namespace game
