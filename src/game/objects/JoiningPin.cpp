/*
 * Joins two bodies and keeps a picture on the joint, placing it once in the constructor and then
 * again on each update for as long as the joint exists.
 */
#include "game/objects/JoiningPin.h"

#include "game/LevelPictures.h"
#include "game/Units.h"

namespace game {

// Reads anchor B directly, because `anchor` is still pure virtual while this constructor runs.
JoiningPin::JoiningPin(const b2JointDef& joint, double radians, platform::classic::MovieClip& clip)
    : _initAngle(radians - joint.bodyB->GetAngle()) {
    _joint.create(joint);
    ZelActor& actor = createActor();
    actor.addAnimation(LevelPictures::of(clip));
    // A restarted level is drawn once before its first update.
    scene::place(actor, PhysicsSystem::toDesign(_joint->GetAnchorB()), toDegrees(radians));
}

void JoiningPin::Destroy() {
    _joint.destroy();
    BasicObject::Destroy();
}

void JoiningPin::Update() {
    if (!_joint) return;
    scene::place(*graphicsBody, PhysicsSystem::toDesign(anchor(_joint)),
                 toDegrees(_joint->GetBodyB()->GetAngle() + _initAngle));
}

}  // namespace game
