#pragma once

#include <memory>
#include <vector>

#include "game/objects/BasicObject.h"
#include "game/physics/BuoyancyController.h"

namespace game {

/// Water across the foot of the display: a dark layer behind the level's objects, a light one over them and
/// a row of waves on each. Its body only reports what falls in. The waves and their swell are a picture: what
/// floats feels a still surface.
class Water final : public BasicObject {
public:
    /// `surface` is the y of the top edge, in design units.
    explicit Water(int surface);

    void Destroy() override;
    void Update() override;

    /// Only the bodies added here float.
    void AddBody(b2Body& body) { _controller.AddBody(body); }

    /// The y of the surface in metres.
    const float offset;

private:
    /// One piece of both rows of waves.
    struct Strip {
        std::shared_ptr<ZelActor> wave;
        std::shared_ptr<ZelActor> waveFront;
        /// Design units from the display's left edge to its centre.
        int x = 0;
    };

    void createLayers();
    void createStrips();
    void scrollStrips();
    void show(double y);

    int _surface;
    BuoyancyController _controller;
    std::shared_ptr<ZelActor> _foregroundWater;
    std::vector<Strip> _strips;
    /// Design units.
    double _stripWidth = 0;
};

}  // namespace game
