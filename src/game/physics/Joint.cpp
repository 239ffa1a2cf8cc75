#include "game/physics/Joint.h"

#include <cstdint>
#include <utility>

#include "game/physics/PhysicsSystem.h"

namespace game {

void Joint::Reaper::SayGoodbye(b2Joint* joint) {
    if (auto* hold = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) hold->_joint = nullptr;
}

void Joint::create(const b2JointDef& definition) {
    destroy();
    _joint = PhysicsSystem::world->CreateJoint(&definition);
    _joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void Joint::destroy() {
    if (_joint != nullptr) PhysicsSystem::world->DestroyJoint(std::exchange(_joint, nullptr));
}

}  // namespace game
