#pragma once

#include <box2d/box2d.h>

namespace game {

/// A hold on a joint of the world. The engine destroys a body's joints with the body; the hold then
/// empties itself, so that no joint is destroyed twice.
class Joint {
public:
    /// The world's destruction listener.
    class Reaper final : public b2DestructionListener {
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture* /*fixture*/) override {}
    };

    Joint() = default;
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    ~Joint() { destroy(); }

    void create(const b2JointDef& definition);
    /// Does nothing when the joint is gone.
    void destroy();

    explicit operator bool() const { return _joint != nullptr; }
    b2Joint* operator->() const { return _joint; }

private:
    b2Joint* _joint = nullptr;
};

}  // namespace game
