/*
 * Builds a movable wooden body first, since tracking and the actor both depend on it.
 */
#include "game/objects/Box.h"

namespace game {

Box::Box(Point position, Point size, double radians) {
    createRectangle(position, size, radians, {.density = 0.024F, .restitution = 0.1F, .friction = 0.4F});
    track(Contacts::WOOD_BALK);
    createActor();
}

}  // namespace game
