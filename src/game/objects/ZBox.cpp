/*
 * Builds a square cloud box with a body and two cached animations, and handles the tap that ends
 * it. The body goes at once, while the picture plays on until its completion event reaches
 * `onEnd`, which kills it.
 */
#include "game/objects/ZBox.h"

#include <cmath>

#include "game/G.h"
#include "game/Sounds.h"
#include "game/achievements/AchManager.h"

namespace game {
namespace {

constexpr Point kSize{50, 50};
constexpr double kUprightRadians = 0.001;

}  // namespace

ZBox::ZBox(Point position, double radians) {
    createRectangle(position, kSize, radians, {.restitution = 0.1F, .friction = 0.5F});
    track(Contacts::ZBOX);

    ZelActor& actor = createActor();
    actor.addAnimationFromCache("mc_ZBox2");
    actor.addAnimationFromCache("mc_ZBox");
    // Only a box turned by more than 0.001 radians either way is smoothed; an upright one is left
    // as it is.
    if (std::abs(radians) > kUprightRadians) scene::smooth(actor);
    actor.play();
}

void ZBox::mouseDown() {
    sounds::play("CloudDispel");
    G::isBeginingLevel = true;
    AchManager::AddCloudsDispel();
    AchManager::grantTiers(AchManager::kClouds, AchManager::cloudsDispeled);

    graphicsBody->switchAnimation("mc_ZBox2");
    graphicsBody->repeat = false;
    graphicsBody->eventComplete.addInstant(this, &ZBox::onEnd);
    graphicsBody->play();
    // Whatever rested on the box can fall while the picture is still playing.
    destroyBody();
}

void ZBox::onEnd(ZelActor& /*actor*/) {
    graphicsBody->kill();
}

}  // namespace game
