#pragma once

#include <memory>

#include "game/Scene.h"
#include "game/objects/LevelObject.h"
#include "game/physics/BodyHandle.h"
#include "game/physics/Contacts.h"
#include "game/physics/PhysicsSystem.h"

namespace game {

/// A level object made of a body and an actor that follows it. It may lack either.
class BasicObject : public LevelObject {
public:
    void Destroy() override;
    void Update() override;

    /// The centre of the body, which must exist, in design units.
    Point position() const { return PhysicsSystem::toDesign(physicsBody->GetPosition()); }

    /// The world allocates it, but only this object destroys it. Null once it is gone, or its world.
    BodyHandle physicsBody;
    std::shared_ptr<ZelActor> graphicsBody;

protected:
    /// What a body is made of. A density of 0 makes it static.
    struct Material {
        float density = 0;
        float restitution = 0;
        float friction = 0;
        bool isSensor = false;
    };

    void createCircle(Point position, double radius, const Material& material);
    void createRectangle(Point position, Point size, double radians, const Material& material);
    /// Has the body's touches tracked under a category of `Contacts`.
    void track(Contacts::Category category, int id = 0);
    /// Makes the actor, without a picture, on the body and above all objects made so far.
    ZelActor& createActor();
    void destroyBody();

private:
    void followBody();

    UserData _userData;
};

}  // namespace game
