/*
 * Ties a balk to a small sensor circle by a revolute joint, and holds the picture at its first
 * angle however the balk turns.
 */
#include "game/objects/Pivot.h"

#include "game/LevelPictures.h"
#include "game/Units.h"

namespace game {
namespace {

constexpr double kRadius = 5;

}  // namespace

Pivot::Pivot(Point position, double radians, platform::classic::MovieClip& clip, b2Body& balk)
    : Pivot(position, radians, clip, balk, {}) {
    scene::smooth(*graphicsBody);
}

Pivot::Pivot(Point position, double radians, platform::classic::MovieClip& clip, b2Body& balk,
             b2RevoluteJointDef joint)
    : _initAngle(radians) {
    // The circle must come first, as the joint needs its body. `Initialize` sets only the bodies,
    // anchors and reference angle, so motor settings from a subclass survive.
    createCircle(position, kRadius, {.restitution = 1, .friction = 1, .isSensor = true});
    // Nobody holds the joint: it goes with the first of its bodies.
    joint.Initialize(physicsBody.get(), &balk, physicsBody->GetPosition());
    PhysicsSystem::world->CreateJoint(&joint);
    createActor().addAnimation(LevelPictures::of(clip));
}

void Pivot::Update() {
    if (graphicsBody) graphicsBody->angle = toDegrees(_initAngle);
}

}  // namespace game
