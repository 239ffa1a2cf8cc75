#pragma once

#include <cstddef>
#include <cstdint>

#include "game/objects/InteractiveObject.h"
#include "game/objects/Rope.h"
#include "game/physics/BodyHandle.h"

namespace game {

/// The spider. It catches the eye on a rope once, and lets go when the player swipes across the rope or
/// taps the spider.
class RopeCatcher final : public InteractiveObject {
public:
    enum class State : std::uint8_t { waiting, holding, spent };

    /// How near the eye must come to be caught, in metres.
    static constexpr float actionRadius = 4;

    explicit RopeCatcher(Point position);

    /// Whether the segment from `p1` to `p2` meets that from `p3` to `p4`. Parallel ones never do.
    static bool SegmentWithSegment(Point p1, Point p2, Point p3, Point p4);

    void Destroy() override;
    void Update() override;

    State state() const { return _state; }

private:
    void Catche();
    void BreakRope();
    bool isTapped() const;
    void letGo(std::size_t joint);

    State _state = State::waiting;
    /// The eye, while the rope may hold it.
    BodyHandle _chatchedBody;
    Rope _rope;
};

}  // namespace game
