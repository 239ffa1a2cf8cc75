#pragma once

#include <vector>

#include <box2d/box2d.h>

namespace game {

/// Still water below a level surface: it lifts and slows the bodies that it has been given.
class BuoyancyController {
public:
    struct Fluid {
        /// The y of the surface in metres. The fluid lies below it, where y is greater.
        float surface = 0;
        /// Kilograms per square metre. A body of less floats.
        float density = 0;
        /// Newtons per square metre under the surface, for each metre per second.
        float linearDrag = 0;
        float angularDrag = 0;
    };

    explicit BuoyancyController(const Fluid& fluid) : _fluid(fluid) {}

    void AddBody(b2Body& body) { _bodies.push_back(&body); }
    void RemoveBody(const b2Body& body) { std::erase(_bodies, &body); }

    /// Applies the forces for the world's next step.
    void Step() const;

private:
    Fluid _fluid;
    std::vector<b2Body*> _bodies;
};

}  // namespace game
