/*
 * Makes a rectangular body of 50 by 10 design units, tracks it as spikes and plays its one
 * animation.
 */
#include "game/objects/Spikes.h"

namespace game {
namespace {

constexpr Point kSize{50, 10};

}  // namespace

Spikes::Spikes(Point position, double radians) {
    createRectangle(position, kSize, radians, {.restitution = 0.1F, .friction = 1});
    track(Contacts::SPIKES);

    ZelActor& actor = createActor();
    actor.addAnimationFromCache("mc_Spikes");
    actor.play();
}

}  // namespace game
