#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/Scene.h"
#include "game/physics/BodyHandle.h"
#include "game/physics/Joint.h"

namespace game {

/// A spider's rope: a chain of small bodies, drawn as a line from each to the next.
class Rope {
public:
    /// The lines that are drawn; the chain has one node more.
    static constexpr std::size_t links = 5;
    /// Half the length of a node, in design units.
    static constexpr double chainLength = 7.6;

    /// Nothing shows until the rope is tied.
    Rope();

    /// Lays the chain from the spider towards its prey, and joins all three.
    void tie(b2Body& spider, b2Body& prey);
    std::size_t nearestNode(Point point) const;
    /// Frees the prey and parts the rope above a node. What is left fades away.
    void cut(std::size_t node);
    /// Once a frame; does nothing while there is no rope.
    void draw();
    void KillRope();

private:
    void drawSegment(ZelActor& segment, const b2Body& upper, const b2Body& lower);

    std::vector<BodyHandle> _nodes;
    /// Joint i holds node i to what is above it.
    std::array<Joint, links + 1> _joints;
    Joint _catchJoint;
    /// Segment i runs from node i to the next.
    std::array<std::shared_ptr<ZelActor>, links> _graphicsSegments;
    double _alpha = 1;
};

}  // namespace game
