/*
 * Works out how much of each added body lies under the surface and pushes on it accordingly.
 * `Step` sums the wet area and centroid over a body's circles and polygons, then applies lift and
 * drag at that centroid and a torque against the spin. As y grows downwards, "under" means a
 * greater y throughout. Fixtures that overlap are each counted in full.
 */
#include "game/physics/BuoyancyController.h"

#include <array>
#include <cmath>

namespace game {
namespace {

/// A piece of a body under the surface. Its centroid is `moment / area`, so pieces simply add up.
struct Region {
    void add(float pieceArea, const b2Vec2& centroid) {
        area += pieceArea;
        moment += pieceArea * centroid;
    }

    float area = 0;
    b2Vec2 moment{0, 0};
};

void addCircle(Region& region, const b2CircleShape& circle, const b2Transform& transform, float surface) {
    const b2Vec2 centre = b2Mul(transform, circle.m_p);
    const double radius = circle.m_radius;
    // How far the surface lies below the centre, in radii.
    const double level = (surface - centre.y) / radius;
    // At 1 or more the surface touches or clears the lowest point, so the circle is dry; at -1 or
    // less it is wholly under. Between them the root and the arc cosine below are defined.
    if (level >= 1) return;
    if (level <= -1) {
        region.add(static_cast<float>(b2_pi * radius * radius), centre);
        return;
    }

    // A circular segment with the half chord c has its centroid 2 c^3 / (3 area) from the centre.
    const double halfChord = radius * std::sqrt(1 - level * level);
    const double area = radius * (radius * std::acos(level) - level * halfChord);
    // A sliver's area can round to zero, and the next line divides by it.
    if (area < b2_epsilon) return;
    // With radius 1, centre y 2 and surface 2.5, the level is 0.5, the half chord 0.866 and the
    // area 0.614, so the centroid lies 0.705 below the centre, at y 2.705.
    const double depth = 2 * halfChord * halfChord * halfChord / (3 * area);
    region.add(static_cast<float>(area), centre + b2Vec2(0, static_cast<float>(depth)));
}

void addPolygon(Region& region, const b2PolygonShape& polygon, const b2Transform& transform, float surface) {
    // Cutting a convex outline along a line gives it one more corner at most.
    std::array<b2Vec2, b2_maxPolygonVertices + 1> wet{};
    std::size_t count = 0;
    // Starting from the last corner lets the loop cover the closing edge too.
    b2Vec2 from = b2Mul(transform, polygon.m_vertices[polygon.m_count - 1]);
    for (int corner = 0; corner < polygon.m_count; ++corner) {
        const b2Vec2 to = b2Mul(transform, polygon.m_vertices[corner]);
        // The ends lie on different sides, so their y differ and the division is sound. From y 1
        // to y 3 with the surface at 2.5, the cut is 0.75 of the way along. A corner exactly on
        // the surface counts as dry.
        if ((from.y > surface) != (to.y > surface)) {
            wet.at(count++) = from + (surface - from.y) / (to.y - from.y) * (to - from);
        }
        if (to.y > surface) wet.at(count++) = to;
        from = to;
    }

    // Splits the wet outline into a fan of triangles around its first corner; with fewer than
    // three corners nothing is added. Box2D winds its polygons so that each cross product here is
    // positive.
    for (std::size_t corner = 2; corner < count; ++corner) {
        const b2Vec2 first = wet[corner - 1] - wet[0];
        const b2Vec2 second = wet[corner] - wet[0];
        region.add(b2Cross(first, second) / 2, wet[0] + (1.0F / 3) * (first + second));
    }
}

Region submergedRegion(const b2Body& body, float surface) {
    Region region;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        if (shape.GetType() == b2Shape::e_circle) {
            addCircle(region, static_cast<const b2CircleShape&>(shape), body.GetTransform(), surface);
        } else if (shape.GetType() == b2Shape::e_polygon) {
            addPolygon(region, static_cast<const b2PolygonShape&>(shape), body.GetTransform(), surface);
        }
    }
    return region;
}

}  // namespace

void BuoyancyController::Step() const {
    for (b2Body* body : _bodies) {
        const auto [area, moment] = submergedRegion(*body, _fluid.surface);
        // Skips dry bodies, and keeps the division below away from zero.
        if (area < b2_epsilon) continue;

        const b2Vec2 centroid = (1 / area) * moment;
        // Gravity points to positive y, so the minus sign turns the weight of the displaced fluid
        // upwards: density 2 over an area of 0.5 lifts with 9.81 newtons.
        const b2Vec2 lift = -_fluid.density * area * body->GetWorld()->GetGravity();
        // The velocity is taken at the wet centroid, so a spinning body is also slowed by the
        // motion that its spin gives that point.
        const b2Vec2 drag = -_fluid.linearDrag * area * body->GetLinearVelocityFromWorldPoint(centroid);
        body->ApplyForce(lift + drag, centroid, true);

        const float gyrationSquared = body->GetInertia() / body->GetMass();
        body->ApplyTorque(-_fluid.angularDrag * area * gyrationSquared * body->GetAngularVelocity(), true);
    }
}

}  // namespace game
