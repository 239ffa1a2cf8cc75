/*
 * Lets a resting star twinkle by chance, about once in 100 frames, and plays its burst when it is
 * collected, with one completion handler that stops the first animation and destroys the object
 * after the second.
 */
#include "game/objects/Star.h"

#include "platform/runtime/Runtime.h"

namespace game {
namespace {

constexpr double kRadius = 15;
constexpr double kTwinkleChancePerFrame = 0.01;

}  // namespace

Star::Star(Point position) {
    createCircle(position, kRadius, {.restitution = 0.6F, .friction = 0.2F, .isSensor = true});
    track(Contacts::STARS);

    ZelActor& actor = createActor();
    actor.addAnimationFromCache("mc_Test1", "End");
    actor.addAnimationFromCache("mc_Star", "On");
    actor.eventComplete.add(this, &Star::onAnimComplete);
}

void Star::Update() {
    BasicObject::Update();
    const bool twinkles = platform::random() < kTwinkleChancePerFrame;
    if (twinkles && graphicsBody && graphicsBody->currentAnimation() == "On") graphicsBody->play();
}

void Star::Collect() {
    graphicsBody->switchAnimation("End");
    graphicsBody->play();
    // With the body gone, the star cannot be touched again while it bursts.
    destroyBody();
}

void Star::onAnimComplete(ZelActor& actor) {
    if (actor.currentAnimation() == "On") {
        actor.stop();
    } else {
        Destroy();
    }
}

}  // namespace game
