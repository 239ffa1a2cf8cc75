#pragma once

#include <box2d/box2d.h>

#include "game/physics/BodyHandle.h"

namespace game {

/// A hold on a joint of the world. The engine destroys a body's joints with the body, and a world's with
/// the world; the hold then reads as empty, so that no joint is destroyed twice or after its world.
class Joint {
public:
    Joint() = default;
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    ~Joint() { destroy(); }

    void create(const b2JointDef& definition);
    /// Does nothing when the joint is gone.
    void destroy();

    /// A joint lasts no longer than either of its bodies.
    b2Joint* get() const { return _bodyA && _bodyB ? _joint : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    b2Joint* operator->() const { return get(); }

private:
    b2Joint* _joint = nullptr;
    BodyHandle _bodyA;
    BodyHandle _bodyB;
};

}  // namespace game
