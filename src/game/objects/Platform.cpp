/*
 * Makes a rectangular body and tracks it with 1 if sticky, otherwise 0.
 */
#include "game/objects/Platform.h"

namespace game {

Platform::Platform(Point position, Point size, double radians, bool sticky) {
    createRectangle(position, size, radians, {.restitution = 0.1F, .friction = 1});
    track(Contacts::PLATFORM, sticky ? 1 : 0);
}

}  // namespace game
