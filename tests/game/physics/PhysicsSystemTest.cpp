#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "game/objects/Box.h"
#include "game/physics/Joint.h"
#include "game/physics/PhysicsSystem.h"

namespace game {
namespace {

/// The edge of a sloping turf with a step below it and a magnet sunk in it, and a plank whose foot stands in
/// the corner there. The eye drops onto the magnet and rolls against the plank's foot, and comes to rest.
const std::string kCorner = R"(place platform x=-62.2 y=310.9 size=386x92 rotation=5.2
                               place platform x=145 y=345 size=42x60
                               place magnet x=105 y=301
                               place balk2 x=154.2 y=264.2 rotation=-74
                               place cloud x=45 y=135
                               place hero x=45 y=85)";
constexpr Point kEyesCloud{45, 135};
constexpr Point kPlanksCloud{202, 208};
constexpr double kRadiansPerDegree = b2_pi / 180;

b2Body& plank() {
    return *G::first<Box>()->physicsBody;
}

/// Where it would lean on the cloud.
b2Vec2 upperCorner(const b2Body& body) {
    const auto& box = static_cast<const b2PolygonShape&>(*body.GetFixtureList()->GetShape());
    b2Vec2 corner = body.GetWorldPoint(box.m_vertices[0]);
    for (int index = 1; index < box.m_count; ++index) {
        const b2Vec2 vertex = body.GetWorldPoint(box.m_vertices[index]);
        if (vertex.x > corner.x) corner = vertex;
    }
    return corner;
}

b2RevoluteJointDef pinnedByItsUpperCorner(b2Body& body) {
    const b2Vec2 corner = upperCorner(body);
    b2Body* pin = PhysicsSystem::CreateCircleBody(PhysicsSystem::toDesign(corner), 5, 0, 0, 0, true, true);
    b2RevoluteJointDef joint;
    joint.Initialize(pin, &body, corner);
    return joint;
}

TEST(PhysicsSystemTest, APlankWhoseSupportGoesFallsHoweverLongItWasWedged) {
    struct Case {
        const char* name;
        std::string layout;
        std::function<void(Joint& joint)> hold;
        std::function<void(GameRun& run, Joint& joint)> takeAway;
    };
    const std::vector<Case> cases{
        {"its cloud taken", kCorner + "\nplace cloud x=202 y=208", [](Joint& /*joint*/) {},
         [](GameRun& run, Joint& /*joint*/) { run.tap(kPlanksCloud); }},
        {"its pin cut", kCorner, [](Joint& joint) { joint.create(pinnedByItsUpperCorner(plank())); },
         [](GameRun& /*run*/, Joint& joint) { joint.destroy(); }},
    };
    GameRun run;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Joint joint;
        run.enter(row.layout);
        row.hold(joint);
        run.frames(12);
        run.tap(kEyesCloud);
        run.frames(110);
        const float settling = plank().GetAngle();
        run.frames(10);
        const float leaning = plank().GetAngle();
        ASSERT_NEAR(leaning, settling, 0.5 * kRadiansPerDegree) << "at rest before";

        row.takeAway(run, joint);
        run.frames(10);
        EXPECT_GT(std::abs(plank().GetAngle() - leaning), 3 * kRadiansPerDegree);
    }
}

}  // namespace
}  // namespace game
