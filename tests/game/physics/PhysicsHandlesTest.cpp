/*
 * Ends a body or the whole world while handles, a joint and a tracked contact still refer to it,
 * and checks that each then reads as empty instead of pointing at freed memory. The first test
 * builds a small scene anew for every way of ending it; the second does the same with a played
 * level whose objects are destroyed after their world. World and contact list are static, so they
 * are reset between rounds.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "game/physics/Contacts.h"
#include "game/physics/Joint.h"
#include "game/physics/PhysicsSystem.h"

namespace game {
namespace {

constexpr float kStep = 1.0F / 15;

// The anchor is the centre of bodyA, so bodyB turns about that point.
b2RevoluteJointDef hinge(b2Body& bodyA, b2Body& bodyB) {
    b2RevoluteJointDef joint;
    joint.Initialize(&bodyA, &bodyB, bodyA.GetPosition());
    return joint;
}

TEST(PhysicsHandlesTest, EveryHoldOnTheWorldReadsAsGoneOnceItsBodyOrTheWorldHasEnded) {
    const std::vector<std::pair<std::string, std::function<void(b2Body & eye)>>> ends{
        {"its body destroyed", [](b2Body& eye) { PhysicsSystem::destroyBody(eye); }},
        {"the world disposed", [](b2Body& /*eye*/) { PhysicsSystem::dispose(); }},
        {"the world made anew", [](b2Body& /*eye*/) { PhysicsSystem::Create(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        PhysicsSystem::Create();
        UserData floorData{Contacts::PLATFORM};
        UserData eyeData{Contacts::EYE};
        b2Body* floor = PhysicsSystem::CreateRectangleBody({0, 35}, {500, 20}, 0, 0, 1);
        floor->GetFixtureList()->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&floorData);
        b2Body* eye = PhysicsSystem::CreateCircleBody({0, 0}, 25, 1, 0, 0);
        eye->GetFixtureList()->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&eyeData);
        const BodyHandle eyeHandle = eye;
        Joint joint;
        // A body of density 0 is static, so the small circle above the eye serves as a fixed pin.
        joint.create(hinge(*PhysicsSystem::CreateCircleBody({0, -50}, 5, 0, 0, 0), *eye));
        PhysicsSystem::step(kStep);
        ASSERT_EQ(Contacts::contacts.size(), 1U);
        // Besides checking the state, this puts the eye's fixture in a and the floor's in b, which
        // the copy below relies on.
        ASSERT_EQ(Contacts::contacts[0].Check(Contacts::EYE, Contacts::PLATFORM), ContactType::FIRST);
        const TrackedContact touch = Contacts::contacts[0];
        ASSERT_TRUE(eyeHandle && joint && touch.a);

        end(*eye);
        EXPECT_EQ(eyeHandle, nullptr);
        EXPECT_FALSE(joint);
        EXPECT_EQ(touch.a, nullptr) << "the eye's fixture";
        // The floor survives only when the eye alone is destroyed; in the other two cases its
        // world goes as well.
        EXPECT_EQ(touch.b != nullptr, name == "its body destroyed") << "the floor's fixture";
        // Letting go of a joint that went with its body or world must do nothing.
        joint.destroy();
        // The list outlives the world, and an entry left in it would break the count of 1 in the
        // next round.
        Contacts::contacts.clear();
    }
    PhysicsSystem::dispose();
}

TEST(PhysicsHandlesTest, ALevelsObjectsMayLetGoOfTheirJointsAfterTheWorld) {
    GameRun run;
    run.enter(R"(place balk2 x=300 y=300
                 place pin x=260 y=300
                 place balk2 x=390 y=300
                 place weld x=345 y=300
                 place balk2 x=300 y=400
                 place pin x=260 y=400
                 place balk2 x=390 y=400
                 place hinge x=345 y=400
                 place spider x=320 y=100
                 place hero x=320 y=190)");
    run.frames(2);
    ASSERT_EQ(PhysicsSystem::world->GetJointCount(), 2 + 2 + 7) << "pins, joining pins and the rope";

    PhysicsSystem::dispose();
    // The objects still hold joints of the world just disposed of, and releasing them here must
    // not reach into it.
    for (const auto& object : G::objects) object->Destroy();
    G::dispose();
    PhysicsSystem::Create();
    // Nothing the old objects did may have left a body in the new world.
    EXPECT_EQ(PhysicsSystem::world->GetBodyCount(), 0);
}

}  // namespace
}  // namespace game
