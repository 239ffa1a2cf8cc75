/*
 * Compares the push of a BuoyancyController with areas measured independently, then checks its
 * drag and which bodies it acts on. The first test calls the controller's Step by hand before the
 * world's step, which turns the push into velocity; the second registers it and leaves that to
 * PhysicsSystem::step. The fixture makes a fresh world for each test and disposes of it
 * afterwards, as the world is shared static state.
 */
#include <gtest/gtest.h>

#include "game/physics/BuoyancyController.h"
#include "game/physics/PhysicsSystem.h"

namespace game {
namespace {

// In the world's own units; PhysicsSystem::scale turns it into the design units in which bodies
// are created.
constexpr float kSurface = 10;
constexpr float kStep = 1.0F / 15;

class BuoyancyControllerTest : public testing::Test {
protected:
    BuoyancyControllerTest() { PhysicsSystem::Create(); }
    ~BuoyancyControllerTest() override { PhysicsSystem::dispose(); }
};

struct WetPart {
    double area = 0;
    /// About the body's centre, along x.
    double moment = 0;
};

// Adds up the cells whose centres lie in the body and below the surface. The grid reaches 2 units
// to either side of the body and 5 below the surface, and a larger body would be cut off. Only the
// first fixture is looked at.
WetPart measureOnGrid(const b2Body& body) {
    constexpr float kCell = 0.005F;
    WetPart part;
    for (int column = -400; column < 400; ++column) {
        for (int row = 0; row < 1000; ++row) {
            const float x = (column + 0.5F) * kCell;
            if (!body.GetFixtureList()->TestPoint(
                    {body.GetPosition().x + x, kSurface + (row + 0.5F) * kCell})) {
                continue;
            }
            part.area += kCell * kCell;
            part.moment += kCell * kCell * x;
        }
    }
    return part;
}

TEST_F(BuoyancyControllerTest, LiftsByTheSubmergedAreaAtItsCentroid) {
    struct Case {
        const char* name;
        bool isCircle;
        double depth;
        float radians;
    };
    // Depth is the centre's distance below the surface in design units. With a radius of 25, -26
    // leaves the circle dry by 1 and -15 dips it by 10; the level box, 10 to each side of its
    // centre, is wet for 14 of its 20 at a depth of 4.
    for (const Case& row :
         {Case{"dry circle", true, -26, 0}, Case{"dipped circle", true, -15, 0},
          Case{"circle nearly under", true, 20, 1}, Case{"sunken circle", true, 40, 0},
          Case{"dry box", false, -11, 0}, Case{"level box", false, 4, 0},
          Case{"box with one wet corner", false, -25, 0.5F},
          Case{"box with one dry corner", false, 25, -0.5F}, Case{"sunken box", false, 70, 2}}) {
        SCOPED_TRACE(row.name);
        const platform::Point centre{100, kSurface * PhysicsSystem::scale + row.depth};
        b2Body& body = row.isCircle ? *PhysicsSystem::CreateCircleBody(centre, 25, 1, 0, 0, false)
                                    : *PhysicsSystem::CreateRectangleBody(centre, {100, 20}, 1, 0, 0, false);
        body.SetTransform(body.GetPosition(), row.radians);
        // Without gravity and damping, the velocity after the one step comes from the water alone.
        body.SetGravityScale(0);
        body.SetAngularDamping(0);
        const WetPart wet = measureOnGrid(body);

        BuoyancyController water({.surface = kSurface, .density = 1});
        water.AddBody(body);
        water.Step();
        PhysicsSystem::step(kStep);

        const double impulsePerArea = -9.81 * kStep;
        // Velocity times mass is the impulse. At density 1 that is the wet area times -9.81 / 15 =
        // -0.654, so the division gives the area back, and the same with the inertia gives the
        // moment.
        EXPECT_NEAR(body.GetLinearVelocity().y * body.GetMass() / impulsePerArea, wet.area, 0.01);
        EXPECT_NEAR(body.GetAngularVelocity() * body.GetInertia() / impulsePerArea, wet.moment, 0.01);
        PhysicsSystem::destroyBody(body);
    }
}

TEST_F(BuoyancyControllerTest, SlowsOnlyItsOwnBodiesAndForgetsThoseDestroyed) {
    BuoyancyController water({.surface = kSurface, .density = 1, .linearDrag = 1, .angularDrag = 1});
    PhysicsSystem::addController(water);
    // Starts are 500 apart, far more than two radii of 25, so the bodies never touch and differ
    // only in what the water does to them.
    const auto launch = [](double x) -> b2Body& {
        b2Body& body = *PhysicsSystem::CreateCircleBody({x, 600}, 25, 1, 0, 0, false);
        body.SetLinearVelocity({1, 0});
        body.SetAngularVelocity(1);
        return body;
    };
    b2Body& swimmer = launch(0);
    const b2Body& stranger = launch(500);
    b2Body& doomed = launch(1000);
    water.AddBody(swimmer);
    water.AddBody(doomed);
    PhysicsSystem::destroyBody(doomed);
    // The engine gives the next body the memory of the last.
    const b2Body& heir = launch(1000);

    for (int step = 0; step < 15; ++step) PhysicsSystem::step(kStep);

    // With a drag of 1 for 15 steps of 1/15 the speed falls to about 1/e, 0.37, or (14/15)^15 =
    // 0.36 in steps. The body is as dense as the water, so its weight is carried and y stays near
    // 0.
    EXPECT_NEAR(swimmer.GetLinearVelocity().x, 0.36, 0.02);
    EXPECT_NEAR(swimmer.GetLinearVelocity().y, 0, 0.01);
    EXPECT_LT(swimmer.GetAngularVelocity(), 0.8 * stranger.GetAngularVelocity());
    EXPECT_EQ(stranger.GetLinearVelocity().x, 1);
    EXPECT_EQ(heir.GetLinearVelocity().x, 1);
}

}  // namespace
}  // namespace game
