#pragma once

#include <cstdint>

#include <box2d/box2d.h>

#include "game/physics/BodyHandle.h"

namespace game {

enum class ContactType : std::int8_t {
    /// Finished, or not the pair that was asked about.
    NONE = -1,
    /// The touch began in the last step.
    FIRST = 0,
    CONTINUOUS = 1,
    /// The touch ended in the last step. Its fixtures may be gone, and then read as null.
    LAST = 2,
};

/// One touch between two fixtures, from its beginning until just after its end.
struct TrackedContact {
    /// The state, if the touch is between these two categories. Then `a` is the fixture of the first and `b`
    /// that of the second.
    ContactType Check(int catX, int catY);

    ContactType state = ContactType::FIRST;
    /// Null once the touch has ended, because the engine uses its contacts again.
    const b2Contact* uid = nullptr;
    FixtureHandle fixtureA;
    FixtureHandle fixtureB;
    int categoryA = 0;
    int categoryB = 0;
    /// The normal (x) and the tangent (y) impulse of the latest step.
    b2Vec2 impulse{0, 0};
    FixtureHandle a;
    FixtureHandle b;
};

}  // namespace game
