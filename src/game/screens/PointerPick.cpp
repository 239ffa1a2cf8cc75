#include "game/screens/PointerPick.h"

#include <algorithm>
#include <utility>

#include "game/G.h"
#include "game/objects/InteractiveObject.h"
#include "zelkova/ZelMouse.h"

namespace game {
namespace {

constexpr int kFramesBetweenPicks = 7;
/// Design units.
constexpr double kReach = 100;

/// The earliest made of those that are equally near; null when none is within reach.
InteractiveObject* nearestTo(Point point) {
    const b2Vec2 target = PhysicsSystem::toMetres(point);
    InteractiveObject* nearest = nullptr;
    float least = PhysicsSystem::toMetres(kReach) * PhysicsSystem::toMetres(kReach);
    G::forEach<InteractiveObject>([&](InteractiveObject& object) {
        if (object.physicsBody == nullptr) return;
        const float distanceSquared = b2DistanceSquared(object.physicsBody->GetPosition(), target);
        if (distanceSquared >= least) return;
        least = distanceSquared;
        nearest = &object;
    });
    return nearest;
}

}  // namespace

void PointerPick::restart() {
    _delayInput = 0;
    _pressesBefore = ZelG::mouse->pressCount();
}

void PointerPick::update() {
    const zelkova::ZelMouse& mouse = *ZelG::mouse;
    const Point pointer = scene::pointer();
    const Point last = std::exchange(_lastMousePos, pointer);
    const bool isFreshPress = mouse.isPressed() && mouse.pressCount() != _pressesBefore;
    // A move along both axes counts as a tap, pressed or not.
    const bool isTap = mouse.isDown() || (pointer.x != last.x && pointer.y != last.y);

    _delayInput = std::min(_delayInput + 1, kFramesBetweenPicks);
    if (!isFreshPress && (_delayInput < kFramesBetweenPicks || !isTap)) return;
    if (InteractiveObject* object = nearestTo(pointer)) {
        restart();
        object->mouseDown();
    }
}

}  // namespace game
