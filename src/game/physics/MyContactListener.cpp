/*
 * Filters the engine's reports: a touch is recorded only if both fixtures carry user data, which
 * `Contacts::Add` reads without a check.
 */
#include "game/physics/MyContactListener.h"

#include "game/physics/Contacts.h"

namespace game {
namespace {

bool isTracked(b2Contact& contact) {
    return Contacts::userDataOf(*contact.GetFixtureA()) != nullptr &&
           Contacts::userDataOf(*contact.GetFixtureB()) != nullptr;
}

}  // namespace

void MyContactListener::BeginContact(b2Contact* contact) {
    if (isTracked(*contact)) Contacts::Add(*contact);
}

void MyContactListener::EndContact(b2Contact* contact) {
    if (isTracked(*contact)) Contacts::Remove(*contact);
}

void MyContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    b2Vec2 sum(0, 0);
    for (int point = 0; point < impulse->count; ++point) {
        // The sum is not a direction in the world: x gathers the normal impulses and y the tangent
        // ones. Points with (2, 0.5) and (3, -0.5) give (5, 0).
        sum += b2Vec2(impulse->normalImpulses[point], impulse->tangentImpulses[point]);
    }
    // An untracked contact needs no test here, as it matches no entry.
    Contacts::AddImpulse(*contact, sum);
}

}  // namespace game
