/*
 * Owns the world and keeps everything that points into it in step with it. The factories create
 * bodies and record a life for each, which `BodyHandle` watches; destroying a body or replacing
 * the world ends those lives. `Create` must come before any call that uses the world. Each `step`
 * lets the water controllers apply their forces and then advances the world, during which the
 * contact listener fills `Contacts`.
 */
#include "game/physics/PhysicsSystem.h"

#include <memory>
#include <new>

#include "game/physics/BuoyancyController.h"
#include "game/physics/Contacts.h"
#include "game/physics/DebugPicture.h"
#include "game/physics/MyContactListener.h"
#include "platform/runtime/Runtime.h"

namespace game {
namespace {

/// Metres per second squared.
constexpr float kGravity = 9.81F;
constexpr float kAngularDamping = 0.1F;
constexpr int kSolverIterations = 30;

MyContactListener contactListener;

/// A box that tells the broad phase the same span of x whatever its real one. The broad phase's tree, and
/// with it the order in which contacts are found and solved, depends on every span in it.
class BandShape final : public b2PolygonShape {
public:
    // `CreateFixture` keeps a clone of the shape. The inherited `Clone` would make a plain
    // polygon, and the override of `ComputeAABB` would be lost.
    b2Shape* Clone(b2BlockAllocator* allocator) const override {
        return new (allocator->Allocate(sizeof(BandShape))) BandShape(*this);
    }

    void ComputeAABB(b2AABB* bounds, const b2Transform& transform, int32 childIndex) const override {
        // The real box still sets the span of y; only that of x is replaced.
        b2PolygonShape::ComputeAABB(bounds, transform, childIndex);
        bounds->lowerBound.x = -kReach;
        bounds->upperBound.x = kReach;
    }

private:
    /// Metres; ten times the width of the design space.
    static constexpr float kReach = 213;
};
static_assert(sizeof(BandShape) == sizeof(b2PolygonShape), "The engine frees it as a polygon.");

void addFixture(b2Body& body, const b2Shape& shape, float density, float restitution, float friction,
                bool isSensor) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = density;
    definition.restitution = restitution;
    definition.friction = friction;
    definition.isSensor = isSensor;
    body.CreateFixture(&definition);
}

/// A sensor only overlaps, and bears on nothing.
bool pushes(const b2Contact& contact) {
    // The engine also keeps contacts for pairs whose bounds overlap without touching; these bear
    // nothing either.
    return contact.IsTouching() && !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor();
}

// The solver starts each step from the impulses that each contact bore in the last. Where a body loses one
// of its supports, those of its other contacts can balance among themselves and hold it tilted on nothing,
// step after step; starting them from nothing lets it fall as it should.
void solveAfresh(b2Body& body) {
    // A static body does not fall, and its list holds the contacts of everything that rests on it,
    // which would all lose their impulses.
    if (body.GetType() == b2_staticBody) return;
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        b2Manifold& manifold = *edge->contact->GetManifold();
        for (int point = 0; point < manifold.pointCount; ++point) {
            manifold.points[point].normalImpulse = 0;
            manifold.points[point].tangentImpulse = 0;
        }
    }
}

}  // namespace

// Defined here because the header only declares `DebugPicture`, and deleting one needs its full
// type.
std::unique_ptr<DebugPicture> PhysicsSystem::_debugDraw;

b2Body* PhysicsSystem::createBody(platform::Point position, float density, bool fixedRotation) {
    b2BodyDef definition;
    definition.type = density != 0 ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(position);
    definition.angularDamping = kAngularDamping;
    definition.fixedRotation = fixedRotation;
    b2Body* body = world->CreateBody(&definition);
    _lives.emplace(body, std::make_shared<const bool>(true));
    return body;
}

void PhysicsSystem::Create() {
    // Old lives must go before new bodies come: a new body may get an old one's address, and
    // `emplace` leaves an existing entry as it is.
    endAllBodies();
    world = std::make_unique<b2World>(b2Vec2(0, kGravity));
    world->SetAllowSleeping(false);
    world->SetContactListener(&contactListener);
    // The picture outlasts a change of world, so each new world is told of it; the pointer is null
    // while the picture is off.
    world->SetDebugDraw(_debugDraw.get());
}

void PhysicsSystem::renewIfEmpty() {
    // There must already be a world, if only an empty one.
    if (world->GetBodyCount() == 0) Create();
}

void PhysicsSystem::dispose() {
    endAllBodies();
    // The world goes before the debug picture that it points to. After this it is null until
    // `Create`.
    world.reset();
    _controllers.clear();
    _debugDraw.reset();
    isDebugDraw = false;
    Contacts::contacts.clear();
}

b2Body* PhysicsSystem::CreateCircleBody(platform::Point position, double radius, float density,
                                        float restitution, float friction, bool fixedRotation,
                                        bool isSensor) {
    b2Body* body = createBody(position, density, fixedRotation);
    AddCircleFixture(*body, {}, radius, density, restitution, friction, isSensor);
    return body;
}

b2Body* PhysicsSystem::CreateRectangleBody(platform::Point position, platform::Point size, float density,
                                           float restitution, float friction, bool fixedRotation,
                                           bool isSensor) {
    b2Body* body = createBody(position, density, fixedRotation);
    AddRectangleFixture(*body, {}, size, density, restitution, friction, isSensor);
    return body;
}

void PhysicsSystem::AddCircleFixture(b2Body& body, platform::Point offset, double radius, float density,
                                     float restitution, float friction, bool isSensor) {
    b2CircleShape circle;
    circle.m_p = toMetres(offset);
    circle.m_radius = toMetres(radius);
    addFixture(body, circle, density, restitution, friction, isSensor);
}

void PhysicsSystem::AddRectangleFixture(b2Body& body, platform::Point offset, platform::Point size,
                                        float density, float restitution, float friction, bool isSensor) {
    b2PolygonShape box;
    // `SetAsBox` takes half the width and height: a box 60 design units wide passes 30, which is 1
    // metre.
    box.SetAsBox(toMetres(size.x / 2), toMetres(size.y / 2), toMetres(offset), 0);
    addFixture(body, box, density, restitution, friction, isSensor);
}

b2Body* PhysicsSystem::createSensorBand(platform::Point position, platform::Point size) {
    BandShape band;
    band.SetAsBox(toMetres(size.x / 2), toMetres(size.y / 2));
    b2Body* body = createBody(position, 0, true);
    addFixture(*body, band, 0, 0, 0, true);
    return body;
}

void PhysicsSystem::destroyBody(b2Body& body) {
    // These walks must come before `DestroyBody`, which frees the contacts and joints they follow.
    // Only neighbours that were really pushed on are solved afresh, not those that merely
    // overlapped a sensor.
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        if (pushes(*edge->contact)) solveAfresh(*edge->other);
    }
    for (b2JointEdge* edge = body.GetJointList(); edge != nullptr; edge = edge->next) {
        solveAfresh(*edge->other);
    }
    // The controllers hold bare pointers, and their next `Step` would otherwise read a freed body.
    for (BuoyancyController* controller : _controllers) controller->RemoveBody(body);
    world->DestroyBody(&body);
    // The body is already freed, so only its address is used, as a key. Were the entry left, a
    // later body at the same address would bring old handles back to life.
    _lives.erase(&body);
}

void PhysicsSystem::destroyJoint(b2Joint& joint) {
    solveAfresh(*joint.GetBodyA());
    solveAfresh(*joint.GetBodyB());
    world->DestroyJoint(&joint);
}

std::weak_ptr<const void> PhysicsSystem::lifeOf(const b2Body& body) {
    const auto life = _lives.find(&body);
    // A body that is not in the map yields an empty pointer, so its handle reads as null from the
    // start.
    return life != _lives.end() ? life->second : nullptr;
}

// The engine frees a world's bodies, joints and fixtures without a word, so their handles learn it here.
void PhysicsSystem::endAllBodies() {
    _lives.clear();
}

void PhysicsSystem::addController(BuoyancyController& controller) {
    // Only the address is kept, so the controller must neither move nor end before it is removed.
    _controllers.push_back(&controller);
}

void PhysicsSystem::removeController(const BuoyancyController& controller) {
    std::erase(_controllers, &controller);
}

void PhysicsSystem::step(float seconds) {
    // The forces must be in place before the world steps, as they act during that step and are
    // cleared after it.
    for (const BuoyancyController* controller : _controllers) controller->Step();
    world->Step(seconds, kSolverIterations, kSolverIterations);
}

void PhysicsSystem::ChangeDebugDraw() {
    isDebugDraw = !isDebugDraw;
    _debugDraw = isDebugDraw ? std::make_unique<DebugPicture>() : nullptr;
    // Switching off has just destroyed the old picture, so the world must drop its pointer before
    // anything is drawn.
    world->SetDebugDraw(_debugDraw.get());
}

void PhysicsSystem::drawDebugPicture() {
    if (!_debugDraw) return;
    _debugDraw->clear();
    world->DebugDraw();
}

int PhysicsSystem::RandomAdd(std::span<const double> bounds) {
    const double draw = platform::random();
    for (std::size_t index = 0; index + 1 < bounds.size(); ++index) {
        // Both ends count, so a draw on a shared bound goes to the lower index. With bounds 0, 0.2
        // and 1, a draw of 0.2 gives 0 and one of 0.7 gives 1.
        if (bounds[index] <= draw && draw <= bounds[index + 1]) return static_cast<int>(index);
    }
    // Reached when there are fewer than two bounds or the draw falls outside them.
    return 0;
}

}  // namespace game
