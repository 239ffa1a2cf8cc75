/*
 * Follows the entries that Contacts keeps for touching fixtures, from first touch through lasting
 * contact to the end. PhysicsSystem::step begins touches and fills in impulses, and
 * Contacts::Update, called between steps, ages the entries and drops the ended ones. The UserData
 * that marks a fixture belongs to the test fixture, whose destructor disposes of the world before
 * those members go.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "game/physics/Contacts.h"
#include "game/physics/PhysicsSystem.h"

namespace game {
namespace {

constexpr float kStep = 1.0F / 15;

class ContactsTest : public testing::Test {
protected:
    ContactsTest() {
        PhysicsSystem::Create();
        // The floor's top edge is at 35 - 10 = 25, so an eye of radius 25 at the origin touches it
        // from the first step.
        _floor = tracked(PhysicsSystem::CreateRectangleBody({0, 35}, {500, 20}, 0, 0, 1), _floorData);
    }
    ~ContactsTest() override { PhysicsSystem::dispose(); }

    // The fixture keeps only the address, so data has to outlive the body.
    static b2Body* tracked(b2Body* body, UserData& data) {
        body->GetFixtureList()->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&data);
        return body;
    }

    b2Body* restEye() { return tracked(PhysicsSystem::CreateCircleBody({0, 0}, 25, 1, 0, 0), _eyeData); }

    UserData _floorData{Contacts::PLATFORM};
    UserData _eyeData{Contacts::EYE};
    b2Body* _floor;
};

TEST_F(ContactsTest, FollowsATouchFromItsBeginningToItsEnd) {
    b2Body* eye = restEye();
    PhysicsSystem::CreateCircleBody({100, 0}, 25, 1, 0, 0);
    PhysicsSystem::step(kStep);

    ASSERT_EQ(Contacts::contacts.size(), 1U) << "a fixture without user data is not tracked";
    TrackedContact& touch = Contacts::contacts[0];
    // Check also sorts the pair: after a match, a is the fixture of the kind named first,
    // whichever way round the engine reported it.
    EXPECT_EQ(touch.Check(Contacts::EYE, Contacts::STARS), ContactType::NONE);
    EXPECT_EQ(touch.Check(Contacts::EYE, Contacts::PLATFORM), ContactType::FIRST);
    EXPECT_EQ(touch.a->GetBody(), eye);
    EXPECT_EQ(touch.Check(Contacts::PLATFORM, Contacts::EYE), ContactType::FIRST);
    EXPECT_EQ(touch.a->GetBody(), _floor);

    Contacts::Update();
    PhysicsSystem::step(kStep);
    EXPECT_EQ(touch.state, ContactType::CONTINUOUS);
    // A resting body needs just its weight times the step to be held up, so a sum over both steps
    // would be twice as large. The x of the impulse is the part along the contact's normal, here
    // vertical.
    EXPECT_NEAR(touch.impulse.x, eye->GetMass() * 9.81 * kStep, 1e-3) << "the last step's impulse alone";

    PhysicsSystem::destroyBody(*eye);
    EXPECT_EQ(touch.state, ContactType::LAST);
    Contacts::Update();
    EXPECT_TRUE(Contacts::contacts.empty());
}

TEST_F(ContactsTest, AnEndedTouchTakesNothingFromOneThatReusesItsContact) {
    b2Body* eye = restEye();
    PhysicsSystem::step(kStep);
    PhysicsSystem::destroyBody(*eye);
    restEye();
    PhysicsSystem::step(kStep);

    // No Update has run since the first eye was destroyed, so its ended entry is still there, and
    // the new touch must get its own entry and impulse.
    ASSERT_EQ(Contacts::contacts.size(), 2U);
    EXPECT_EQ(Contacts::contacts[1].state, ContactType::FIRST);
    EXPECT_GT(Contacts::contacts[1].impulse.x, 0);
}

}  // namespace
}  // namespace game
