/*
 * Keeps a physics body and its picture together. A subclass first creates the body, then tracks
 * its contacts and makes the actor, both of which rely on that body. From then on the body leads,
 * and `Update` copies its place and angle to the actor.
 */
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <utility>

#include "game/Units.h"

namespace game {

void BasicObject::Destroy() {
    scene::discard(graphicsBody);
    destroyBody();
}

void BasicObject::Update() {
    followBody();
}

void BasicObject::createCircle(Point position, double radius, const Material& material) {
    physicsBody = PhysicsSystem::CreateCircleBody(position, radius, material.density, material.restitution,
                                                  material.friction, false, material.isSensor);
}

void BasicObject::createRectangle(Point position, Point size, double radians, const Material& material) {
    physicsBody = PhysicsSystem::CreateRectangleBody(position, size, material.density, material.restitution,
                                                     material.friction, false, material.isSensor);
    // The body is created without an angle, so it is turned afterwards about its present position.
    physicsBody->SetTransform(physicsBody->GetPosition(), static_cast<float>(radians));
}

void BasicObject::track(Contacts::Category category, int id) {
    _userData = {.name = category, .id = id, .self = this};
    // The fixture keeps a bare address inside this object, so the object must not move or die
    // before its body.
    physicsBody->GetFixtureList()->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&_userData);
}

ZelActor& BasicObject::createActor() {
    graphicsBody = scene::addActor(scene::nextTag());
    // Places the actor at once, rather than leaving it elsewhere until the first `Update`.
    followBody();
    return *graphicsBody;
}

void BasicObject::destroyBody() {
    // The handle is emptied before the body is destroyed, so a second call finds null and does
    // nothing.
    if (const BodyHandle body = std::exchange(physicsBody, nullptr)) PhysicsSystem::destroyBody(*body);
}

void BasicObject::followBody() {
    if (physicsBody == nullptr || !graphicsBody) return;
    scene::place(*graphicsBody, position(), toDegrees(physicsBody->GetAngle()));
}

}  // namespace game
