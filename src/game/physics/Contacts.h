#pragma once

#include <cstdint>
#include <vector>

#include "game/physics/TrackedContact.h"
#include "game/physics/UserData.h"

namespace game {

/// The touches between level objects. The world may not be changed during its step, so the step only fills
/// this list, and the level acts on it in the next frame.
class Contacts {
public:
    Contacts() = delete;

    enum Category : std::uint8_t {
        EYE,
        MONSTER,
        SPIKES,
        WATER,
        STARS,
        PLATFORM,
        COGWHEEL,
        MAGNET,
        WOOD_BALK,
        ZBOX
    };

    /// Null for a fixture whose touches are not tracked.
    static UserData* userDataOf(b2Fixture& fixture);

    /// Both fixtures must carry user data.
    static void Add(b2Contact& contact);
    static void Remove(const b2Contact& contact);
    static void AddImpulse(const b2Contact& contact, const b2Vec2& impulse);
    /// Touches that began become continuous; those that ended leave the list.
    static void Update();

    static inline std::vector<TrackedContact> contacts;
};

}  // namespace game
