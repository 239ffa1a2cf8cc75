#pragma once

#include <array>
#include <vector>

#include "game/Scene.h"
#include "game/physics/Joint.h"

namespace game {

/// A spider's rope: a chain of small bodies, drawn as a line from each to the next.
class Rope {
public:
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
    static constexpr std::size_t kLinks = 5;

    void drawSegment(ZelActor& segment, const b2Body& upper, const b2Body& lower);

    std::vector<b2Body*> _nodes;
    /// Joint i holds node i to what is above it.
    std::array<Joint, kLinks + 1> _joints;
    Joint _catchJoint;
    /// Segment i runs from node i to the next.
    std::array<std::shared_ptr<ZelActor>, kLinks> _graphicsSegments;
    double _alpha = 1;
};

}  // namespace game
