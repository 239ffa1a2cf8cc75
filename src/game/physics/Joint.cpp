/*
 * Makes and destroys the one joint that a hold may have; `create` first ends any earlier one.
 */
#include "game/physics/Joint.h"

#include "game/physics/PhysicsSystem.h"

namespace game {

void Joint::create(const b2JointDef& definition) {
    destroy();
    _joint = PhysicsSystem::world->CreateJoint(&definition);
    _bodyA = definition.bodyA;
    _bodyB = definition.bodyB;
}

void Joint::destroy() {
    // `get` is null once either body is gone, so a joint already freed with it is not destroyed
    // again.
    if (b2Joint* joint = get()) PhysicsSystem::destroyJoint(*joint);
    _joint = nullptr;
    _bodyA = _bodyB = nullptr;
}

}  // namespace game
