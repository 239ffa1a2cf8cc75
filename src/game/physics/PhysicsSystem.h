#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/runtime/Geometry.h"

namespace game {

class BuoyancyController;
class DebugPicture;

/// The one physics world, and the factories of its bodies. A `platform::Point` is in design units and a
/// `b2Vec2` in metres; in both, y points down.
class PhysicsSystem {
public:
    PhysicsSystem() = delete;

    /// Design units per metre.
    static constexpr double scale = 30;

    static float toMetres(double designUnits) { return static_cast<float>(designUnits / scale); }
    static b2Vec2 toMetres(platform::Point point) { return {toMetres(point.x), toMetres(point.y)}; }
    static platform::Point toDesign(const b2Vec2& point) { return {point.x * scale, point.y * scale}; }

    /// Makes a new world. Whatever pointed into the old one reads as gone through its handles.
    static void Create();
    /// Makes a world without bodies forget those that it had. The engine solves contacts in an order that
    /// depends on every body there ever was, and a level must play out alike whatever came before it.
    static void renewIfEmpty();
    static void dispose();

    /// A body of density 0 is static; any other is dynamic.
    static b2Body* CreateCircleBody(platform::Point position, double radius, float density, float restitution,
                                    float friction, bool fixedRotation = true, bool isSensor = false);
    static b2Body* CreateRectangleBody(platform::Point position, platform::Point size, float density,
                                       float restitution, float friction, bool fixedRotation = true,
                                       bool isSensor = false);
    static void AddCircleFixture(b2Body& body, platform::Point offset, double radius, float density,
                                 float restitution, float friction, bool isSensor = false);
    static void AddRectangleFixture(b2Body& body, platform::Point offset, platform::Point size, float density,
                                    float restitution, float friction, bool isSensor = false);
    /// A static sensor box that leaves the order of all other contacts the same, however wide it is.
    static b2Body* createSensorBand(platform::Point position, platform::Point size);
    /// Its joints go with it, and it leaves the water. The bodies that it bore or held are solved afresh.
    static void destroyBody(b2Body& body);
    /// Its two bodies are solved afresh.
    static void destroyJoint(b2Joint& joint);

    static void addController(BuoyancyController& controller);
    static void removeController(const BuoyancyController& controller);

    /// Advances the world, and clears the forces on its bodies.
    static void step(float seconds);

    /// Switches the picture of the world's shapes and joints on or off.
    static void ChangeDebugDraw();
    static void drawDebugPicture();

    /// A random index i, drawn with the weight `bounds[i + 1] - bounds[i]`; the bounds rise from 0 to 1.
    static int RandomAdd(std::span<const double> bounds);

    static inline std::unique_ptr<b2World> world;
    static inline bool isDebugDraw = false;

private:
    friend class BodyHandle;

    static b2Body* createBody(platform::Point position, float density, bool fixedRotation);
    /// What a `BodyHandle` watches: it expires when the body or its world ends.
    static std::weak_ptr<const void> lifeOf(const b2Body& body);
    static void endAllBodies();

    static inline std::vector<BuoyancyController*> _controllers;
    /// One for each body of the world; only their ends matter.
    static inline std::unordered_map<const b2Body*, std::shared_ptr<const bool>> _lives;
    static std::unique_ptr<DebugPicture> _debugDraw;
};

}  // namespace game
