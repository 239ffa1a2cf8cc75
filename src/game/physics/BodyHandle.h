#pragma once

#include <cstddef>
#include <memory>

#include <box2d/box2d.h>

namespace game {

/// A weak hold on a body of the world. It reads as null once the body is destroyed, or the world with it,
/// so whoever merely points at a body need not know in which order bodies and worlds end.
///
/// A body is alive from the factory of `PhysicsSystem` that made it until `PhysicsSystem::destroyBody`,
/// or until the world is replaced or disposed; `PhysicsSystem` keeps each body's life, and a handle only
/// watches it.
class BodyHandle {
public:
    BodyHandle() = default;
    // Implicit, as it stands in for a pointer.
    BodyHandle(std::nullptr_t) {}
    /// Of a body that `PhysicsSystem` made; any other reads as null.
    BodyHandle(b2Body* body);

    b2Body* get() const { return _life.expired() ? nullptr : _body; }
    b2Body* operator->() const { return get(); }
    b2Body& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const BodyHandle& handle, std::nullptr_t) { return handle.get() == nullptr; }

private:
    b2Body* _body = nullptr;
    std::weak_ptr<const void> _life;
};

/// A fixture lives as long as its body: the game never takes one off.
class FixtureHandle {
public:
    FixtureHandle() = default;
    FixtureHandle(b2Fixture* fixture)
        : _body(fixture != nullptr ? fixture->GetBody() : nullptr), _fixture(fixture) {}

    b2Fixture* get() const { return _body ? _fixture : nullptr; }
    b2Fixture* operator->() const { return get(); }
    b2Fixture& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const FixtureHandle& handle, std::nullptr_t) { return handle.get() == nullptr; }

private:
    BodyHandle _body;
    b2Fixture* _fixture = nullptr;
};

}  // namespace game
