/*
 * Tells whether a tracked touch joins two given categories, in either order, and sorts its two
 * fixtures to match the question.
 */
#include "game/physics/TrackedContact.h"

namespace game {

ContactType TrackedContact::Check(int catX, int catY) {
    if (categoryA == catX && categoryB == catY) {
        a = fixtureA;
        b = fixtureB;
    } else if (categoryA == catY && categoryB == catX) {
        a = fixtureB;
        b = fixtureA;
    } else {
        return ContactType::NONE;
    }
    return state;
}

}  // namespace game
