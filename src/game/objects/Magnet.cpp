/*
 * Pushes the hero's body away while the pointer holds the block, and keeps the picture in step.
 * Each update first applies the force for the state found one frame earlier, and only then reads
 * the pointer again, so a press starts to push on the following update. The change pictures start
 * only from a settled "On" or "Off".
 */
#include "game/objects/Magnet.h"

#include <cmath>

#include "game/G.h"
#include "game/objects/EyeHero.h"
#include "zelkova/ZelMouse.h"

namespace game {
namespace {

constexpr Point kSize{50, 50};
/// The pointer holds the magnet within this many design units of its centre, on either axis.
constexpr double kHoldReach = 50;

}  // namespace

Magnet::Magnet(Point position, bool startsOn) {
    createRectangle(position, kSize, 0, {.restitution = 0.1F, .friction = 0.5F});
    track(Contacts::MAGNET);

    ZelActor& actor = createActor();
    actor.addAnimationFromCache("mc_MagnetIn", "In");
    actor.addAnimationFromCache("mc_MagnetOut", "Out");
    actor.addAnimationFromCache("mc_MagnetOn", "On");
    actor.addAnimationFromCache("mc_Magnet", "Off");

    _isOn = startsOn;
    if (_isOn) {
        actor.switchAnimation("On");
        actor.play();
    }
}

void Magnet::Update() {
    if (physicsBody == nullptr) return;
    BasicObject::Update();
    if (_isOn) ApplyForce();

    _isOn = isHeld();
    if (_isOn) G::isBeginingLevel = true;
    // While "In" or "Out" plays, neither name matches, so a release during "In" waits: the actor
    // reaches "On", and the next update starts "Out".
    if (graphicsBody->currentAnimation() == (_isOn ? "Off" : "On")) showChange();
}

void Magnet::ApplyForce() {
    b2Body* hero = EyeHero::findBody();
    if (hero == nullptr) return;

    b2Vec2 away = hero->GetPosition() - physicsBody->GetPosition();
    if (away.LengthSquared() >= actionRadius * actionRadius) return;
    away.Normalize();
    // `away` has length one by now, so the push is the same at 1 metre as at 4, about 0.53
    // newtons.
    hero->ApplyForceToCenter(actionForce * away, true);
}

bool Magnet::isHeld() const {
    const Point pointer = scene::pointer();
    return ZelG::mouse->isDown() && std::abs(pointer.x - position().x) < kHoldReach &&
           std::abs(pointer.y - position().y) < kHoldReach;
}

void Magnet::onSettled(ZelActor& actor) {
    if (actor.currentAnimation() == "On") actor.play();
}

}  // namespace game
