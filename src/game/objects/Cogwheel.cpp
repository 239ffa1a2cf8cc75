/*
 * Runs a wheel that a tap starts and stops. While it is on, `Update` imposes the motor's speed on
 * the body and a sound loops with the actor as its source; once it is off, the body turns freely
 * and slows down.
 */
#include "game/objects/Cogwheel.h"

#include "game/G.h"
#include "game/Sounds.h"
#include "zelkova/ZelMouse.h"
#include "zelkova/ZelSoundManager.h"

namespace game {
namespace {

constexpr double kRadius = 25;
constexpr float kAngularDamping = 0.8F;
constexpr const char* kRunningSound = "CogwheelActiveLoop";

}  // namespace

Cogwheel::Cogwheel(Point position, int direction) : direction(direction) {
    createCircle(position, kRadius, {.density = 0.06F, .restitution = 0.6F, .friction = 1});
    physicsBody->SetAngularDamping(kAngularDamping);
    track(Contacts::COGWHEEL);

    ZelActor& actor = createActor();
    actor.addAnimationFromCache("mc_MotorCircleIncrease", "In");
    actor.addAnimationFromCache("mc_MotorCircleReduction", "Out");
    actor.addAnimationFromCache("mc_MotorCircleStatic", "On");
    // The picture has to match the sign that `Update` gives to the speed.
    actor.addAnimationFromCache(direction > 0 ? "mc_MotorCircleR" : "mc_MotorCircleL", "Off");
    onSettled(actor);
}

void Cogwheel::Destroy() {
    // Comes first because the sound is found through the actor, which the base class discards.
    stopSound();
    BasicObject::Destroy();
}

void Cogwheel::Update() {
    BasicObject::Update();
    // Repeated each update, as damping and collisions would otherwise wear the speed down. The
    // result is 2.3 or -2.3.
    if (_isOn && physicsBody != nullptr) physicsBody->SetAngularVelocity(angVelocity * direction);
}

void Cogwheel::mouseDown() {
    // A pointer that is held or dragged picks the wheel again and again.
    if (!ZelG::mouse->isPressed()) return;

    G::isBeginingLevel = true;
    _isOn = !_isOn;
    showChange();
    if (_isOn) {
        // Loops until `stopSound`, so each way of ending the motor has to call that.
        ZelG::sounds->play(kRunningSound, graphicsBody, false, sounds::kForever);
    } else {
        stopSound();
    }
}

// The constructor calls this itself to start the first animation.
void Cogwheel::onSettled(ZelActor& actor) {
    scene::smooth(actor);
    actor.play();
}

void Cogwheel::stopSound() {
    // Without a source, the other wheels would fall silent too.
    if (graphicsBody) ZelG::sounds->stop(kRunningSound, graphicsBody);
}

}  // namespace game
