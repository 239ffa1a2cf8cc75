/*
 * Hangs six small bodies in a chain between spider and prey, and draws five stretched pictures
 * between them. `tie` makes the nodes and joints, `cut` removes two joints, and from then on
 * `draw` lowers the opacity until it calls `KillRope`. That empties the node list, which turns
 * later draws into nothing. The pictures are made only in the constructor and the opacity is never
 * reset, so a rope can be tied once.
 */
#include "game/objects/Rope.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/Units.h"
#include "game/physics/PhysicsSystem.h"
#include "game/symbols/Symbols.h"
#include "zelkova/ZelAnimation.h"
#include "zelkova/utils/PerRun.h"

namespace game {
namespace {

constexpr Point kNodeSize{5, 2 * Rope::chainLength};
constexpr float kNodeDensity = 0.03F;
constexpr float kNodeRestitution = 0.2F;
constexpr float kNodeFriction = 0.8F;
constexpr float kNodeDamping = 0.02F;
constexpr double kFadePerFrame = 0.04;

/// The length of the drawn link between its ends, which is that of a node.
constexpr double kSegmentLength = 2 * Rope::chainLength;

/// One picture serves every segment of every rope. Having a name, it outlives the actors that show it.
zelkova::PerRun<std::shared_ptr<ZelAnimation>> segmentPicture;

std::shared_ptr<ZelAnimation> bakeSegment() {
    auto picture = scene::bake(*Symbols::create("mc_RopeSegment"));
    picture->name = "ropeSegment";
    return picture;
}

/// A hinge between points that lie so many design units down each body's own y axis.
b2RevoluteJointDef link(b2Body& upper, double upperOffset, b2Body& lower, double lowerOffset) {
    // The anchors are given for each body, not as one world point, so they may lie apart when the
    // joint is made.
    b2RevoluteJointDef joint;
    joint.bodyA = &upper;
    joint.localAnchorA = PhysicsSystem::toMetres({0, upperOffset});
    joint.bodyB = &lower;
    joint.localAnchorB = PhysicsSystem::toMetres({0, lowerOffset});
    return joint;
}

}  // namespace

Rope::Rope() {
    std::shared_ptr<ZelAnimation>& picture = segmentPicture.get();
    if (!picture) picture = bakeSegment();
    for (auto& segment : _graphicsSegments) {
        segment = scene::addActor(picture, tag::kRope);
        segment->setVisible(false);
    }
}

void Rope::tie(b2Body& spider, b2Body& prey) {
    b2Vec2 direction = prey.GetPosition() - spider.GetPosition();
    direction.Normalize();
    const Point origin = PhysicsSystem::toDesign(spider.GetPosition());

    for (std::size_t index = 0; index < _joints.size(); ++index) {
        // Centres lie a node's length apart, at 7.6, 22.8, 38 and so on to 83.6 design units,
        // however far off the prey is. The joints pull any gap closed.
        const double distance = chainLength + 2 * chainLength * index;
        const Point centre{origin.x + direction.x * distance, origin.y + direction.y * distance};
        b2Body* node =
            PhysicsSystem::CreateRectangleBody(centre, kNodeSize, kNodeDensity, kNodeRestitution,
                                               kNodeFriction, /*fixedRotation=*/false, /*isSensor=*/true);
        node->SetLinearDamping(kNodeDamping);
        // The node is stored only after its joint is made, so `_nodes.back()` is still the one
        // above it.
        _joints[index].create(index == 0 ? link(spider, 0, *node, -chainLength)
                                         : link(*_nodes.back(), chainLength, *node, -chainLength));
        _nodes.push_back(node);
    }
    _catchJoint.create(link(*_nodes.back(), chainLength, prey, 0));
}

// Compares squared distances to the nodes' positions. Of equals the upper one wins, and an empty
// chain gives 0.
std::size_t Rope::nearestNode(Point point) const {
    const auto nearest = std::ranges::min_element(_nodes, {}, [&](const BodyHandle& node) {
        return b2DistanceSquared(node->GetPosition(), PhysicsSystem::toMetres(point));
    });
    return static_cast<std::size_t>(nearest - _nodes.begin());
}

// `node` must be below 6, or `at` throws. Cutting 3 leaves nodes 0 to 2 on the spider, while 0
// frees the whole chain.
void Rope::cut(std::size_t node) {
    _joints.at(node).destroy();
    _catchJoint.destroy();
}

void Rope::draw() {
    if (_nodes.empty()) return;
    // A missing catch joint is the sign that the rope was cut. At 0.04 a frame the fade takes
    // about 25 frames.
    if (!_catchJoint) _alpha -= kFadePerFrame;
    if (_alpha <= 0) {
        KillRope();
        return;
    }

    for (std::size_t index = 0; index < links; ++index) {
        ZelActor& segment = *_graphicsSegments[index];
        // Segment 2 spans nodes 2 and 3, which joint 3 holds together, so the parted link vanishes
        // at once while the others fade.
        segment.setVisible(static_cast<bool>(_joints[index + 1]));
        drawSegment(segment, *_nodes[index], *_nodes[index + 1]);
    }
}

void Rope::KillRope() {
    // The joints that are left go with the nodes.
    for (const BodyHandle& node : _nodes) {
        if (node) PhysicsSystem::destroyBody(*node);
    }
    _nodes.clear();
    for (auto& segment : _graphicsSegments) scene::discard(segment);
}

void Rope::drawSegment(ZelActor& segment, const b2Body& upper, const b2Body& lower) {
    const Point span = PhysicsSystem::toDesign(upper.GetPosition() - lower.GetPosition());
    const Point middle = PhysicsSystem::toDesign(0.5F * (upper.GetPosition() + lower.GetPosition()));
    // The picture is stretched to fit: nodes 19 units apart give 19 / 15.2, a scale of 1.25.
    segment.scaleX = std::hypot(span.x, span.y) / kSegmentLength;
    segment.setAlpha(_alpha);
    scene::place(segment, middle, toDegrees(std::atan2(span.y, span.x)));
}

}  // namespace game
