/*
 * Takes a spider through waiting, holding and spent, with no way back. While waiting, each update
 * looks for the hero within reach and ties the rope to it; while holding, a swipe or a tap cuts
 * it. The rope is drawn in each of these states, since a cut one still has to fade.
 */
#include "game/objects/RopeCatcher.h"

#include <cstddef>

#include "game/G.h"
#include "game/Sounds.h"
#include "game/objects/EyeHero.h"
#include "zelkova/ZelMath.h"
#include "zelkova/ZelMouse.h"

namespace game {
namespace {

using zelkova::ZelMath;

constexpr double kRadius = 25;

}  // namespace

RopeCatcher::RopeCatcher(Point position) {
    createCircle(position, kRadius, {.restitution = 0.6F, .friction = 0.2F, .isSensor = true});

    ZelActor& actor = createActor();
    actor.addAnimationFromCache("mc_RopeCatcherAqua", "Underwater");
    actor.addAnimationFromCache("mc_RopeCatcher", "Standart");
    actor.play();
}

bool RopeCatcher::SegmentWithSegment(Point p1, Point p2, Point p3, Point p4) {
    return ZelMath::linesCross(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}

void RopeCatcher::Destroy() {
    _rope.KillRope();
    BasicObject::Destroy();
}

void RopeCatcher::Update() {
    if (physicsBody == nullptr) return;
    BasicObject::Update();
    if (_state == State::waiting) Catche();
    // The state is tested afresh at each step: an eye caught in this frame can be freed in it, and
    // a swipe that has cut the rope keeps a tap from cutting it again.
    if (_state == State::holding) BreakRope();
    // Joint 0 is the link to the spider itself, so a tap leaves no node hanging from it.
    if (_state == State::holding && isTapped()) letGo(0);
    _rope.draw();
}

void RopeCatcher::Catche() {
    _chatchedBody = EyeHero::findBody();
    if (_chatchedBody == nullptr) return;
    const float distanceSquared = b2DistanceSquared(physicsBody->GetPosition(), _chatchedBody->GetPosition());
    if (distanceSquared >= actionRadius * actionRadius) return;

    sounds::playAny("Spider", 3);
    _state = State::holding;
    _rope.tie(*physicsBody, *_chatchedBody);
}

void RopeCatcher::BreakRope() {
    // Without the eye's body there is no line to cross, but a tap still lets go.
    if (ZelG::mouse->slider != zelkova::ZelMouse::kMoving || _chatchedBody == nullptr) return;

    const zelkova::ZelPoint& oldest = ZelG::mouse->lastPositions.front();
    // Brings the stored position to the design units of `scene::pointer()`: at a scale of 2, an x
    // of 300 becomes 150.
    const Point from{oldest.x / ZelG::scale, oldest.y / ZelG::scale};
    const Point to = scene::pointer();
    // The straight line to the eye counts, wherever the rope itself sags.
    if (SegmentWithSegment(from, to, position(), PhysicsSystem::toDesign(_chatchedBody->GetPosition()))) {
        letGo(_rope.nearestNode(to));
    }
}

bool RopeCatcher::isTapped() const {
    const Point pointer = scene::pointer();
    return ZelG::mouse->isPressed() &&
           ZelMath::distance(pointer.x, pointer.y, position().x, position().y) < kRadius;
}

void RopeCatcher::letGo(std::size_t joint) {
    _state = State::spent;
    G::isBeginingLevel = true;
    sounds::play("RopeBreak1");
    _rope.cut(joint);
}

}  // namespace game
