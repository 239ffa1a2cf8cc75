/*
 * Ties a body pointer to the life that `PhysicsSystem` keeps for it; a null pointer gets no life
 * and so reads as expired.
 */
#include "game/physics/BodyHandle.h"

#include "game/physics/PhysicsSystem.h"

namespace game {

BodyHandle::BodyHandle(b2Body* body) : _body(body) {
    if (body != nullptr) _life = PhysicsSystem::lifeOf(*body);
}

}  // namespace game
