/*
 * Plays "In" or "Out" once, then switches to "On" or "Off" and leaves it to the subclass whether
 * that one plays.
 */
#include "game/objects/SwitchedObject.h"

namespace game {

void SwitchedObject::showChange() {
    graphicsBody->switchAnimation(_isOn ? "In" : "Out");
    graphicsBody->repeat = false;
    graphicsBody->eventComplete.addInstant(this, &SwitchedObject::onEnd);
    graphicsBody->play();
}

void SwitchedObject::onEnd(ZelActor& actor) {
    actor.repeat = true;
    actor.switchAnimation(actor.currentAnimation() == "In" ? "On" : "Off");
    onSettled(actor);
}

}  // namespace game
