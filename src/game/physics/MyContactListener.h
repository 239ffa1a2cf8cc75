#pragma once

#include <box2d/box2d.h>

namespace game {

/// Turns the engine's contact reports into entries of `Contacts`.
class MyContactListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
};

}  // namespace game
